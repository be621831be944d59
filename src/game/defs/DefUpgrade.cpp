/*
 * Prices shop upgrades and describes what the next purchase brings. Expert mode switches the price
 * tier, the number available and the wording. The number bought so far is kept in the active save,
 * and such a count determines both the cost row and the StatValue column.
 */
#include "game/defs/DefUpgrade.h"

#include "Constants.h"
#include "Globals.h"
#include "Localize.h"
#include "Utils.h"
#include "engine/data/FieldTable.h"
#include "framework/DefDataManager.h"
#include "game/Player.h"
#include "game/data/GameSave.h"

#include <algorithm>
#include <fmt/format.h>

namespace runevale {

namespace {

/// These statistics are shown as they stand.
constexpr std::string_view PLAIN_TOTALS[] = {"StatDamageIncrease", "StatReduceDamageFromEnemy", "StatEvasionChance",
                                             "StatSackCurrencyDroppedIncreasePercent"};

const DefConsumable& healthPotion() {
    return Globals::GameData->getConsumableDef(DefConsumable::HEALTH_POTION_ID);
}

/// What the slot has of a statistic so far, as the player knows it.
std::optional<std::string> presentTotal(const std::string& stat) {
    // The figures come from a separate Player built from the active slot, not from
    // Globals::PlayerInstance.
    const Player hero = Player::fromActiveSlot();
    if (stat == "StatMaxHpBonus")
        return std::to_string(hero.MaxHp);
    if (stat == "StatBaseCrystalSpawnChance")
        return numberToFixedText(hero.StatBaseCrystalSpawnChance, 2);
    // The potion statistics hold only the bonus, so the potion's own figure is added: a bonus of
    // 10 on an EffectValue of 50 shows 60.
    if (stat == "StatPotionBonusHealAmount")
        return std::to_string(hero.StatPotionBonusHealAmount + healthPotion().EffectValue);
    if (stat == "StatPotionCapacityIncrease")
        return std::to_string(hero.StatPotionCapacityIncrease + healthPotion().InitialMaxCapacity);
    if (std::ranges::count(PLAIN_TOTALS, stat) > 0)
        return Player::fields().get(hero, stat).toText();
    // With no total, effectDescription leaves "[total]" in the text as it is.
    return std::nullopt;
}

} // namespace

RECORD_FIELDS(DefUpgrade, DefId, CharacterStat, NumAvailable, NumAvailableExpert, UpgradeTier, PriceTier,
              PriceTierExpert, StatValue1, StatValue2, StatValue3, StatValue4, StatValue5, StatValue6, StatValue7,
              StatValue8, StatValue9, StatValue10, StatValue11, StatValue12)

int DefUpgrade::cost(int numPurchased) const {
    const int tier = expertMode() ? PriceTierExpert : PriceTier;
    // Cost rows are numbered by purchase from 1, so 3 earlier purchases lead to row 4, and the
    // tier then picks the column.
    const DefUpgradeCost& prices = Globals::GameData->getUpgradeCostDef(wrappingAdd(numPurchased, 1));
    switch (tier) {
    case 1: return prices.CostTier1NoIap;
    case 2: return prices.CostTier2NoIap;
    case 3: return prices.CostTier3NoIap;
    case 4: return prices.CostTier4NoIap;
    default:
        Utils::logError(
            fmt::format("DefUpgrade.cost for numPurchased of {} but PriceTier [{}] wasn't found", numPurchased, tier));
    }
}

int DefUpgrade::numAvailable() const {
    return expertMode() ? NumAvailableExpert : NumAvailable;
}

double DefUpgrade::getStatValue(int level) const {
    return numberedColumn("StatValue", level, 1,
                          {StatValue1, StatValue2, StatValue3, StatValue4, StatValue5, StatValue6, StatValue7,
                           StatValue8, StatValue9, StatValue10, StatValue11, StatValue12});
}

// The reference leads into the active save, which needs an entry for this id beforehand, as at()
// adds none.
DataUpgrade& DefUpgrade::upgradeData() const {
    return activeSave().UpgradeData.at(DefId);
}

std::string DefUpgrade::getName() const {
    return text("character_upgrade_name_", DefId);
}

std::string DefUpgrade::effectDescription() const {
    // Normal mode gets the plain text; expert mode shares the detailed one with the debug switch.
    if (!Constants::USE_DEBUG_ITEM_DESCRIPTIONS && !expertMode())
        return text("character_upgrade_desc_", DefId);

    const int purchased = upgradeData().NumPurchased;
    // Describes the next purchase, or the last one once all are bought: of 5 available, 2 bought
    // shows StatValue3 and 5 bought shows StatValue5.
    const double amount = getStatValue(purchased < numAvailable() ? purchased + 1 : purchased);
    const std::string result = fillPlaceholders(text("character_upgrade_desc_debug_", DefId), {{"[value]", amount}});
    const std::optional<std::string> total = presentTotal(CharacterStat);
    return total ? fillPlaceholders(result, {{"[total]", *total}}) : result;
}

Texture* DefUpgrade::getIconTexture() const {
    return themeTexture("upgrade_", DefId);
}

} // namespace runevale
