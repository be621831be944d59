#pragma once

namespace runevale {

/// The hero's statistics. The game data names them by these field names; an integer one drops the fraction of
/// whatever is added to it. Those without a default of their own start from the character's or an effect's record.
struct PlayerStats {
    double StatStartingHp = 0;
    double StatMaxHpBonus = 0;
    int StatReduceDamageFromEnemy = 0;
    double StatEvasionChance = 0;

    // Word damage; the bonuses are percentages.
    double StatDamageMultiplier = 0;
    int StatDamageIncrease = 0;
    int StatCriticalChance = 0;
    int StatCriticalDamagePercent = 0;
    int StatNextHitCritical = 0;
    int StatBonusDamageDoubleLetterWords = 0;
    int StatBonusDamagePalindromes = 0;
    int StatBonusDamageWordsEndWithS = 0;
    int StatBonusDamageQuaWords = 0;
    int StatBonusDamageSixLetterWords = 0;
    int StatBonusDamageFromCrystals = 0;
    int StatBonusDamageFromLetterT = 0;

    // Healing: life leech in percent of the damage dealt, the rest in hit points.
    int StatLifeLeechFiveLetterWords = 0;
    int StatLifeLeechOnHitPercent = 0;
    int StatLifeLeechOverkillDamage = 0;
    int StatDarkestHourLifeLeechPercent = 0;
    int StatHealOnMonsterDeath = 0;
    int StatHealFromLetterE = 0;
    int StatHealFromLetterS = 0;
    int StatPotionBonusHealAmount = 0;
    int StatPotionCapacityIncrease = 0;

    // Finds, in percent.
    double StatBaseCrystalSpawnChance = 0;
    int StatBonusCrystalSpawnChanceFiveLetters = 0;
    double StatEnemyDropStatusEffectChance = 0;
    int StatEnemyGemsBonusPercent = 0;
    int StatEnemyDropGemsOnHitPercent = 0;
    int StatSackCurrencyDroppedIncreasePercent = 0;
    int StatMerchantDiscountPercent = 0;
    int StatIncreaseBookXpPercent = 0;

    // Status effects. A duration is in seconds and counts in real time; turns count otherwise.
    int StatStatusEffectShieldActive = 0;
    int StatStatusEffectShieldDuration = 20;
    int StatStatusEffectShieldNumTurns = 3;
    int StatStatusEffectShieldDamageReductionPercent = 0;
    int StatStatusEffectStealHealthActive = 0;
    int StatStatusEffectStealHealthDuration = 30;
    int StatStatusEffectStealHealthNumTurns = 3;
    int StatStatusEffectStealHealthPercent = 0;
    int StatStatusEffectDamageIncreaseActive = 0;
    int StatStatusEffectDamageIncreaseDuration = 25;
    int StatStatusEffectDamageIncreaseNumTurns = 3;
    int StatStatusEffectDamageIncreasePercent = 0;

    int StatNumTreasureGuesses = 0;
    int StatNumTreasureGuessLettersRemove = 0;
    int StatSwapSpellCooldownReduction = 0;
    int StatTimeLimitBonusSeconds = 0;
    int StatPreviewDamageFromEnemy = 0;
    int StatPreviewDamageToEnemy = 0;
};

} // namespace runevale
