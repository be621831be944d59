/*
 * Adds up the hit points one attack gives back: shares of the damage dealt, fixed amounts per
 * letter, rewards for a kill and stolen health. healingFromAttack picks the sources that apply,
 * and each source is made whole before it is added. The sum is only returned; neither the hero nor
 * the maximum hit points are touched here.
 */
#include "game/states/AttackHealing.h"

#include "Utils.h"
#include "engine/data/Numbers.h"
#include "game/PlayerStats.h"
#include "game/tiles/WordDetails.h"

#include <fmt/format.h>

namespace runevale {
namespace {

constexpr int LONG_WORD_LETTERS = 5;
// The comparison is strict, so a leech of exactly this much heals nothing.
constexpr double MIN_LEECH = 0.1;

// Works in doubles to keep the fraction: 25 percent of 7 is 1.75.
double percentOf(int amount, int percent) {
    return static_cast<double>(amount) * percent * 0.01;
}

/// A leech worth mentioning heals its whole part and one more.
int wholeLeech(double leech) {
    // 1.75 heals 2, an exact 2 heals 3, and 0.05 heals nothing.
    return leech > MIN_LEECH ? toInt(leech) + 1 : 0;
}

int leechFromDamage(int percent, int dealt, const char* reason) {
    if (percent <= 0 || dealt <= 0)
        return 0;
    const double leech = percentOf(dealt, percent);
    // The log shows the leech before it is made whole, so its number can be lower than the
    // healing.
    if (leech > MIN_LEECH)
        Utils::logInfo(fmt::format("Player has a heal amount of {}% of damage done for {}, so will heal for {}",
                                   percent, reason, numberToText(leech)));
    return wholeLeech(leech);
}

// Pays for each occurrence: an amount of 3 and two such letters in the word heal 6.
int healingFromLetter(int amount, TileType letter, const WordDetails& word) {
    const int count = word.getLetterCount(letter);
    if (amount <= 0 || count <= 0)
        return 0;
    Utils::logInfo(fmt::format(
        "Player has a heal amount of {0} when using a letter {1}, word has {2} letter '{1}'s, so will heal for {3}",
        amount, letterString(letter), count, amount * count));
    return amount * count;
}

int healingFromKill(const PlayerStats& hero, int overkill) {
    int healing = 0;
    if (hero.StatHealOnMonsterDeath > 0) {
        Utils::logInfo(
            fmt::format("Player awarded a heal amount of {} when a monster is defeated", hero.StatHealOnMonsterDeath));
        healing += hero.StatHealOnMonsterDeath;
    }
    // Independent of the fixed reward above, so one kill can bring both. Without overkill the
    // share is 0 and adds nothing.
    if (const double leech = percentOf(overkill, hero.StatLifeLeechOverkillDamage); leech > MIN_LEECH) {
        Utils::logInfo(fmt::format(
            "Player has a life leech from overkill damage bonus of {}% so will heal for {} (from {} overkill damage)",
            hero.StatLifeLeechOverkillDamage, numberToFixedText(leech, 0), overkill));
        healing += wholeLeech(leech);
    }
    return healing;
}

// Logs even when the share is too small to heal, unlike leechFromDamage.
int healingFromStealHealth(int percent, int dealt) {
    const double leech = percentOf(dealt, percent);
    Utils::logInfo(
        fmt::format("player had a steal health bonus, healing by {}% of damage done to enemy ({}), heal for {}",
                    percent, dealt, numberToText(leech)));
    return wholeLeech(leech);
}

} // namespace

int healingFromAttack(const PlayerStats& hero, const WordDetails& word, int dealt, bool enemyDied) {
    int healing = 0;
    // A long word gets this on top of the leech on hit, and the two are made whole separately: 10
    // percent each of 12 damage heals 2 + 2, not the 3 that a joint 2.4 would give.
    if (word.NumLetters >= LONG_WORD_LETTERS)
        healing += leechFromDamage(hero.StatLifeLeechFiveLetterWords, dealt, "five or more letter words");
    healing += leechFromDamage(hero.StatLifeLeechOnHitPercent, dealt, "having a life leech on attack");
    healing += healingFromLetter(hero.StatHealFromLetterE, TileType::E, word);
    healing += healingFromLetter(hero.StatHealFromLetterS, TileType::S, word);
    // The overkill is read from the word, so it must be set before this call.
    if (enemyDied)
        healing += healingFromKill(hero, word.OverKillDamage);
    if (hero.StatStatusEffectStealHealthActive > 0)
        healing += healingFromStealHealth(hero.StatStatusEffectStealHealthPercent, dealt);
    return healing;
}

} // namespace runevale
