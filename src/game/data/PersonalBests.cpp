/*
 * Keeps the highest value seen for each record by passing the matching field to one shared
 * comparison, which overwrites it only when beaten.
 */
#include "game/data/PersonalBests.h"

namespace runevale {

namespace {

// Ties are no record: with a best of 40, another 40 returns false and 41 replaces it.
bool keepBest(int& best, int newValue) {
    if (newValue <= best)
        return false;
    best = newValue;
    return true;
}

} // namespace

void PersonalBests::init() {
    *this = {};
}

bool PersonalBests::updateMostMonstersDefeated(int newValue) {
    return keepBest(MostMonstersDefeated, newValue);
}

bool PersonalBests::updateMostDamageDone(int newValue) {
    return keepBest(MostDamageDone, newValue);
}

bool PersonalBests::updateMostWordsSpelled(int newValue) {
    return keepBest(MostWordsSpelled, newValue);
}

bool PersonalBests::updateMostLettersUsed(int newValue) {
    return keepBest(MostLettersUsed, newValue);
}

bool PersonalBests::updateHighestScore(int newValue) {
    return keepBest(HighestScore, newValue);
}

} // namespace runevale
