/*
 * Holds the hero's health, gems and stats, and carries their changes to the save, the statistics
 * and the HUD. initializeCharacter() picks the character and weapon, resets the stats to the
 * character's base values, adds upgrades, books and the weapon on top, and then fills the health.
 * In play, damage and healing meet in modifyCurHp(), which limits the health and reports the
 * change. Much of this also runs outside a battle, so the HUD is touched only after
 * CurrentBattle::exists() has been asked.
 */
#include "game/Player.h"

#include "Constants.h"
#include "GlobalAccess.h"
#include "PlaySound.h"
#include "Utils.h"
#include "engine/data/FieldTable.h"
#include "framework/DefDataManager.h"
#include "game/CurrentBattle.h"
#include "game/location/GameLocation.h"
#include "game/location/PlayerSprite.h"
#include "game/tiles/TileBoard.h"
#include "game/ui/battle/CmpBattleButtonConsumable.h"
#include "game/ui/battle/CmpGameHud.h"
#include "game/ui/battle/CmpPlayerHud.h"

#include <cmath>
#include <fmt/format.h>

namespace runevale {

namespace {

constexpr double STARTING_HP_STEP = 5;
// A smaller change counts as none: it is neither shown nor recorded.
constexpr double MIN_HP_CHANGE = 0.001;
constexpr double MAX_GEMS_WITHOUT_NOTIFIER = 100;
constexpr int CRYSTAL_BONUS_WORD_LENGTH = 5;

int baseValueOf(StatusEffectType effect) {
    return Globals::GameData->getStatusEffectDef(effect).BaseValue;
}

} // namespace

// Upgrades, books and weapons name their stat as text, and addToStat() finds it through this
// table. A stat that they raise must therefore be listed here under its exact name.
RECORD_FIELDS(Player, CurHp, MaxHp, Gems, NextCrystalBonusSpawnChance, StatStartingHp, StatMaxHpBonus,
              StatReduceDamageFromEnemy, StatEvasionChance, StatDamageMultiplier, StatDamageIncrease,
              StatCriticalChance, StatCriticalDamagePercent, StatNextHitCritical, StatBonusDamageDoubleLetterWords,
              StatBonusDamagePalindromes, StatBonusDamageWordsEndWithS, StatBonusDamageQuaWords,
              StatBonusDamageSixLetterWords, StatBonusDamageFromCrystals, StatBonusDamageFromLetterT,
              StatLifeLeechFiveLetterWords, StatLifeLeechOnHitPercent, StatLifeLeechOverkillDamage,
              StatDarkestHourLifeLeechPercent, StatHealOnMonsterDeath, StatHealFromLetterE, StatHealFromLetterS,
              StatPotionBonusHealAmount, StatPotionCapacityIncrease, StatBaseCrystalSpawnChance,
              StatBonusCrystalSpawnChanceFiveLetters, StatEnemyDropStatusEffectChance, StatEnemyGemsBonusPercent,
              StatEnemyDropGemsOnHitPercent, StatSackCurrencyDroppedIncreasePercent, StatMerchantDiscountPercent,
              StatIncreaseBookXpPercent, StatStatusEffectShieldActive, StatStatusEffectShieldDuration,
              StatStatusEffectShieldNumTurns, StatStatusEffectShieldDamageReductionPercent,
              StatStatusEffectStealHealthActive, StatStatusEffectStealHealthDuration,
              StatStatusEffectStealHealthNumTurns, StatStatusEffectStealHealthPercent,
              StatStatusEffectDamageIncreaseActive, StatStatusEffectDamageIncreaseDuration,
              StatStatusEffectDamageIncreaseNumTurns, StatStatusEffectDamageIncreasePercent, StatNumTreasureGuesses,
              StatNumTreasureGuessLettersRemove, StatSwapSpellCooldownReduction, StatTimeLimitBonusSeconds,
              StatPreviewDamageFromEnemy, StatPreviewDamageToEnemy)

Player::Player() {
    // Every item gets its entry here, because resetStats() only sets existing entries back to
    // zero.
    for (const auto& [id, item] : Globals::GameData->getMerchantItemDefs())
        NumMerchantItemsPurchased[id] = 0;
}

Player Player::fromActiveSlot() {
    Player hero;
    hero.initializeCharacter(true);
    return hero;
}

// A null definition stands for what the active slot has equipped. The character must be chosen
// before the bonuses are applied, since resetStats() reads its base values.
void Player::initializeCharacter(bool suppressOutput, const DefPremiumItem* characterPremiumItemDef,
                                 const DefPremiumItem* equippedWeaponDef) {
    const DefDataManager& data = *Globals::GameData;
    const DataEquippedPremiumItems& equipped = activeSave().EquippedPremiumItems;
    mCharacterPremiumItemDef = characterPremiumItemDef
                                   ? characterPremiumItemDef
                                   : &data.getPremiumItemDefCharacterByIdForType(equipped.EquippedCharacter);
    mCharacterDef = characterPremiumItemDef ? &data.getCharacterDef(characterPremiumItemDef->IdForType)
                                            : &data.getEquippedCharacterDef();
    mEquippedWeaponDef = equippedWeaponDef ? equippedWeaponDef
                                           : &data.getPremiumItemDefWeaponByIdForType(equipped.EquippedCharacterWeapon);

    // This must come first of the three: it resets all stats, and would wipe out book and weapon
    // bonuses added before it.
    applyUpgradeBonuses(suppressOutput);
    applyBonusBooks(suppressOutput);
    applyEquippedWeaponBonus(suppressOutput);

    // Waits until all three sources are in, as each of them may raise this bonus. The total is
    // then adjusted to the step: 52 leaves a remainder of 2 and becomes 54, while 50 stays.
    if (StatMaxHpBonus > 0)
        StatStartingHp += StatMaxHpBonus;
    // The remainder itself is added, so only a total that is a multiple of the step stays as it is.
    if (const double remainder = std::fmod(StatStartingHp, STARTING_HP_STEP); remainder != 0)
        StatStartingHp = std::floor(StatStartingHp + remainder);
    // resetStats() filled the health from the base value alone, so it is filled again from the
    // final total.
    restoreStartingHp();
}

void Player::resetStats() {
    for (auto& [id, count] : NumMerchantItemsPurchased)
        count = 0;
    Gems = 0;
    NextCrystalBonusSpawnChance = 0;

    // Assigns only the PlayerStats part of the hero, which returns each of its stats to the
    // default. The lines below then set those with a base value elsewhere; a new stat without such
    // a line starts at its default.
    static_cast<PlayerStats&>(*this) = {};
    StatStartingHp = mCharacterDef->BaseHp;
    StatDamageMultiplier = mCharacterDef->BaseDamageMultiplier;
    StatEvasionChance = mCharacterDef->BaseEvadeChance;
    StatCriticalChance = mCharacterDef->BaseCriticalChance;
    StatCriticalDamagePercent = mCharacterDef->BaseCriticalDamagePercent;
    StatBaseCrystalSpawnChance = mCharacterDef->BaseCrystalSpawnChancePercent;
    StatReduceDamageFromEnemy = mCharacterDef->BaseArmor;
    StatPotionBonusHealAmount = mCharacterDef->BasePotionHealBonus;
    StatNumTreasureGuesses = mCharacterDef->BaseNumTreasureGuesses;
    StatStatusEffectShieldDamageReductionPercent = baseValueOf(StatusEffectType::SHIELD);
    StatStatusEffectStealHealthPercent = baseValueOf(StatusEffectType::STEAL_HEALTH_BONUS);
    StatStatusEffectDamageIncreasePercent = baseValueOf(StatusEffectType::DAMAGE_INCREASE);
    StatPreviewDamageFromEnemy = Globals::PlayerData->showEnemyDamageOnPlayerHealthBar();
    StatPreviewDamageToEnemy = Globals::PlayerData->showPlayerDamageOnEnemyHealthBar();
    restoreStartingHp();
}

void Player::restoreStartingHp() {
    CurHp = StatStartingHp;
    // The maximum is a whole number while CurHp takes the value as it is. The two agree after
    // initializeCharacter(), whose adjustment leaves a whole total.
    MaxHp = toInt(StatStartingHp);
}

// Adds to the stat of that name and returns the change as text for the log. The second number is
// read back from the field, so it shows what was stored and not merely the sum.
std::string Player::addToStat(const std::string& name, double amount) {
    const double before = fields().number(*this, name);
    fields().set(*this, name, before + amount);
    return fmt::format("{}: {} -> {}", name, numberToText(before), fields().get(*this, name).toText());
}

// Rebuilds the stats from the character's base values and then adds each purchased upgrade.
// Bonuses for the same stat add up, and calling this twice does not count an upgrade twice.
void Player::applyUpgradeBonuses(bool suppressOutput) {
    resetStats();
    for (const auto& [id, upgrade] : Globals::GameData->getUpgradeDefs()) {
        const DataUpgrade& state = upgrade.upgradeData();
        if (state.NumPurchased <= 0)
            continue;
        const std::string change = addToStat(upgrade.CharacterStat, state.currentStatValue());
        if (!suppressOutput)
            Utils::logInfo(fmt::format("Player.applyUpgradeBonuses, applied upgrade for stat {} from {} levels", change,
                                       state.NumPurchased));
    }
}

void Player::applyBonusBooks(bool suppressOutput) {
    for (const int id : activeSave().EquippedBonusBooks) {
        if (id == GameSave::EMPTY_SLOT)
            continue;
        const DefBonusBook& book = Globals::GameData->getBonusBookDef(id);
        const int level = book.bookData().Level;
        // The bonus is applied before the output test, so suppressOutput silences only the log.
        const std::string change = addToStat(book.CharacterStat1, book.getStat1Value(level));
        if (suppressOutput)
            continue;
        Utils::logInfo(
            fmt::format("Player.applyBonusBooks, applied bonus book def ID {} {}", id, book.getDescription(level)));
        Utils::logInfo("Stat 1: " + change);
    }
}

void Player::applyEquippedWeaponBonus(bool suppressOutput) {
    const DefPremiumItem& weapon = *mEquippedWeaponDef;
    // A weapon may have no stat to raise, and there is then no field to look up.
    if (weapon.CharacterStat == DefBase::NO_TEXT)
        return;
    const DataPremiumItem& state = weapon.premiumItemData();
    const std::string change = addToStat(weapon.CharacterStat, state.currentStatValue());
    if (!suppressOutput)
        Utils::logInfo(fmt::format(
            "Player.applyEquippedWeaponBonus, applied weapon bonus: {} {} from the weapon being at level {}",
            weapon.getName(), change, state.CurrentLevel));
}

// Rolls once for a critical first hit. A failed roll leaves the flag as it was.
void Player::inGameInit() {
    if (Utils::chanceRoll(StatCriticalChance))
        StatNextHitCritical = 1;
}

void Player::awardGems(double gems) {
    // The balance and the HUD get the same whole number, so a fraction of a gem is not credited.
    const int wholeGems = toInt(gems);
    Gems = wrappingAdd(Gems, wholeGems);
    if (!CurrentBattle::exists())
        return;
    // The award must be above the limit: 100 gems change only the label, 101 also bring up the
    // notifier.
    if (gems > MAX_GEMS_WITHOUT_NOTIFIER)
        CurrentBattle::hud().showPlayerGemsModified(wholeGems);
    CurrentBattle::hud().playerHud()->updateGemLabel(wholeGems);
}

void Player::awardGemsFromMonsterKill(int gems) {
    awardGems(gems);
    Globals::PlayerData->modifyStat(GameStatType::GEMS_EARNED_FROM_ENEMY_KILLS, gems);
}

// Does not compare the amount with the balance, so the caller must have checked that the hero can
// pay; otherwise Gems drops below zero.
void Player::spendGems(int amount) {
    Gems -= amount;
    Utils::logInfo(fmt::format("*** SPEND *** Player spent {} gems, player now has {} gems", amount, Gems));
    Globals::PlayerData->modifyStat(GameStatType::GEMS_SPENT, amount);
}

void Player::giveConsumable(int consumableDefId) {
    // The save is asked first, so the potion is also given outside a battle. The buttons are
    // refreshed only if the save accepted it and a battle is there.
    if (!activeSave().giveConsumable(Globals::GameData->getConsumableDef(consumableDefId)) || !CurrentBattle::exists())
        return;
    // A chest can give a potion in a battle that allows none, and so has no buttons for them.
    CmpGameHud& hud = CurrentBattle::hud();
    for (CmpBattleButtonConsumable* button : {hud.healthPotionButton(), hud.purifyPotionButton()}) {
        if (button)
            button->updateQuantity();
    }
}

// Fills up to the starting health and does nothing at or above it. Going through modifyCurHp()
// makes it shown and counted like any other heal.
void Player::giveFullHp() {
    if (CurHp < StatStartingHp)
        modifyCurHp(StatStartingHp - CurHp);
}

void Player::takeDamage(double damage, bool showDamageAnimation, bool isCritical) {
    Utils::logInfo(fmt::format("Player taking {} damage", numberToText(damage)));
    // Negated as a double, because negating the lowest int would overflow.
    modifyCurHp(-static_cast<double>(toInt(damage)), showDamageAnimation, isCritical);
}

// Every heal and hit ends here. With 95 of 100 health, a heal of 20 gives 115 uncapped: CurHp
// becomes 100, but the full 20 is shown and counted. With 5 health, a hit of 8 stops at 0: the HUD
// is given 8, while the save records only the 5 that were lost. A further hit at 0 changes nothing
// and returns early.
void Player::modifyCurHp(double amount, bool showDamageAnimation, bool isCritical) {
    const double oldHp = CurHp;
    const double uncapped = std::max(0.0, oldHp + amount);
    CurHp = std::min<double>(uncapped, MaxHp);
    // Judged before the cap, so a heal at full health is still shown and counted.
    if (std::abs(uncapped - oldHp) < MIN_HP_CHANGE)
        return;

    if (CurrentBattle::exists())
        showHpChange(amount, showDamageAnimation, isCritical);
    // Damage is recorded only against an enemy, so a loss of health from another cause leaves the
    // save's battle statistics alone.
    if (amount > 0)
        Globals::PlayerData->modifyStat(GameStatType::HP_HEALED, toInt(amount));
    else if (CurrentBattle::facingEnemy())
        activeSave().updateStatsPlayerReceiveDamageFromEnemy(std::min(toInt(-amount), toInt(oldHp)), CurHp <= 0);
}

// Must run after CurHp has its new value, because the low-health flash and the choice of sound
// both read it. The caller makes sure that a battle exists.
void Player::showHpChange(double amount, bool showDamageAnimation, bool isCritical) const {
    PlayerSprite& figure = *CurrentBattle::location().playerSpriteInstance();
    CmpGameHud& hud = CurrentBattle::hud();
    // Told on heals as well as hits, so the flash also ends once the health is back above the
    // limit.
    figure.playerLowOnHealthFlash(CurHp / MaxHp < Constants::MIN_HP_FLASHING_PERCENTAGE);
    hud.playerHud()->updatePlayerHp(amount);
    hud.updateConsumableButtons();
    if (amount < 0 && showDamageAnimation) {
        figure.playerTakeDamage(true, isCritical);
        // Death takes precedence: a critical hit that kills plays the death sound.
        playSound(CurHp <= 0 ? "player_death" : isCritical ? "player_take_critical_damage" : "player_take_damage");
    }
    hud.showPlayerHpModified(amount);
    if (amount > 0)
        hud.playerHud()->updateDamagePreview();
}

// Adds up percentages and returns a fraction. With a base of 10, a next-crystal bonus of 5 and a
// long-word bonus of 20, the result is 0.35 after a word of five letters and 0.15 after one of
// four. The sum is not limited, so it can exceed 1.
double Player::spawnCrystalChance() const {
    // The board deals its first letters while the battle is still being built.
    const bool afterLongWord =
        CurrentBattle::exists() && CurrentBattle::board().LastWordNumLetters() >= CRYSTAL_BONUS_WORD_LENGTH;
    const int longWordBonus = afterLongWord ? StatBonusCrystalSpawnChanceFiveLetters : 0;
    return (StatBaseCrystalSpawnChance + NextCrystalBonusSpawnChance + longWordBonus) * 0.01;
}

} // namespace runevale
