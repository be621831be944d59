/*
 * Holds the metric names from which `FloxLog::logTotal` builds both an event name and a property
 * key. Each string is sent as written, so editing one starts a new series in analytics, while
 * renaming only the constant changes nothing there.
 */
#pragma once

namespace runevale {

/// The names of the battle totals sent through `FloxLog::logTotal`.
struct FloxTotalMetricType {
    // This one is sent as event "StatGemsEarned", with the mode as the key, and as the key
    // "GemsEarned" in "Totals". Two constants with the same text would therefore merge their
    // figures in both places, so every string here has to differ from the others.
    static constexpr const char* GEMS_EARNED = "GemsEarned";
    static constexpr const char* ENEMIES_KILLED = "EnemiesKilled";
    static constexpr const char* WORDS_PLAYED = "WordsPlayed";
    static constexpr const char* SWAPS_CLICKED = "SwapsClicked";
    static constexpr const char* PALINDROMES = "Palindromes";
    static constexpr const char* ASC_WORDS = "AscWords";
    static constexpr const char* DESC_WORDS = "DescWords";
    static constexpr const char* NO_VOWEL_WORDS = "NoVowelWords";
    static constexpr const char* DOUBLE_LETTER_WORDS = "DoubleLetterWords";
    static constexpr const char* WORDS_END_WITH_S = "WordsEndWithS";
    static constexpr const char* CRYSTALS_USED = "CrystalsUsed";
    static constexpr const char* OVERKILL_DAMAGE = "OverkillDamage";
    static constexpr const char* DAMAGE_DEALT = "DamageDealt";
    static constexpr const char* DAMAGE_TAKEN = "DamageTaken";
    static constexpr const char* HP_HEALED = "HpHealed";
    static constexpr const char* LETTERS_USED = "LettersUsed";
    static constexpr const char* ATTACKS_DODGED = "AttacksDodged";
    static constexpr const char* CRITICAL_ATTACKS = "CriticalAttacks";
    static constexpr const char* SHIELDS_USED = "ShieldsUsed";
    static constexpr const char* DAMAGE_BOOSTS_USED = "DamageBoostsUsed";
    static constexpr const char* STEAL_HEALTH_BOOSTS_USED = "StealHealthBoostsUsed";
    static constexpr const char* SECONDS_SURVIVED = "SecondsSurvived";
    static constexpr const char* SECONDS_PLAY_TIME = "SecondsPlayTime";
    static constexpr const char* BOOK_XP_EARNED = "BookXpEarned";
    static constexpr const char* WORD_DAMAGE = "WordDamage";
    static constexpr const char* WORD_LENGTH = "WordLength";
};

} // namespace runevale
