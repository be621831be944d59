#pragma once

#include "Common.h"

namespace runevale {

/// The records a slot keeps for a mode without stages. Each update returns whether it was a new best.
struct PersonalBests {
    int MostMonstersDefeated = 0;
    int MostDamageDone = 0;
    int MostWordsSpelled = 0;
    int MostLettersUsed = 0;
    int HighestScore = 0;

    void init();

    bool updateMostMonstersDefeated(int newValue);
    bool updateMostDamageDone(int newValue);
    bool updateMostWordsSpelled(int newValue);
    bool updateMostLettersUsed(int newValue);
    bool updateHighestScore(int newValue);
};

} // namespace runevale
