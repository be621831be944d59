/*
 * Prices, applies and describes the merchant's goods, choosing the behaviour by the enum value
 * that DefId casts to. The three goods that grant a status effect share one table, used both to
 * tell whether they are sold out and to fill in their text. Prices and permanent gains work on the
 * global hero, while effects go through the battle's HUD, so selling needs both to exist.
 */
#include "game/defs/DefMerchantItem.h"

#include "Constants.h"
#include "Globals.h"
#include "Localize.h"
#include "Utils.h"
#include "analytics/flox/FloxLog.h"
#include "analytics/flox/FloxMerchantPurchaseType.h"
#include "engine/data/FieldTable.h"
#include "framework/DefDataManager.h"
#include "framework/PlayerDataManager.h"
#include "game/CurrentBattle.h"
#include "game/Player.h"
#include "game/ui/battle/CmpGameHud.h"
#include "game/ui/battle/CmpStatusEffectIcon.h"
#include "game/ui/battle/StatusEffectManager.h"

#include <fmt/format.h>

namespace runevale {

namespace {

using enum MerchantItemType;

// Below this the price never climbs, and cost() skips the purchase count, so only goods with a
// larger multiplier need an entry for their DefId there.
constexpr double MIN_REPEAT_MULTIPLIER = 0.01;

struct EffectItem {
    MerchantItemType item;
    StatusEffectType effect;
    // A pointer to member rather than a number, so the duration is read from the current hero each
    // time a description is built.
    int PlayerStats::*duration;
};

constexpr EffectItem EFFECT_ITEMS[] = {
    {SHIELD, StatusEffectType::SHIELD, &PlayerStats::StatStatusEffectShieldDuration},
    {DAMAGE_INCREASE, StatusEffectType::DAMAGE_INCREASE, &PlayerStats::StatStatusEffectDamageIncreaseDuration},
    {STEAL_HEALTH_BONUS, StatusEffectType::STEAL_HEALTH_BONUS, &PlayerStats::StatStatusEffectStealHealthDuration},
};

// Returns null for goods that grant no effect; callers use that as the test.
const EffectItem* effectItemOf(MerchantItemType item) {
    const EffectItem* found = std::ranges::find(EFFECT_ITEMS, item, &EffectItem::item);
    return found == std::end(EFFECT_ITEMS) ? nullptr : found;
}

const char* analyticsName(MerchantItemType item) {
    switch (item) {
    case RESTORE_HP_PERCENT: return FloxMerchantPurchaseType::RESTORE_HP;
    case SHIELD: return FloxMerchantPurchaseType::SHIELD;
    case DAMAGE_INCREASE: return FloxMerchantPurchaseType::DAMAGE;
    case CONSUMABLE_HP_POTION: return FloxMerchantPurchaseType::POTION;
    case STEAL_HEALTH_BONUS: return FloxMerchantPurchaseType::STEAL_HEALTH_BONUS;
    case PERM_DAMAGE_INCREASE: return FloxMerchantPurchaseType::PERM_DAMAGE_INCREASE;
    case PERM_ARMOR: return FloxMerchantPurchaseType::PERM_ARMOR;
    case PERM_GEM_BONUS: return FloxMerchantPurchaseType::PERM_GEM_BONUS;
    }
    // Reached only when DefId matches none of the enum's cases.
    return "";
}

} // namespace

RECORD_FIELDS(DefMerchantItem, DefId, StatValue, BaseCost, RepeatPurchaseMultiplier)

int DefMerchantItem::cost() const {
    const Player& hero = *Globals::PlayerInstance;
    int price = toInt(BaseCost);
    // Growth is linear, not compound: a base of 100 with multiplier 0.5 costs 100, 150, then 200
    // after two purchases.
    if (RepeatPurchaseMultiplier >= MIN_REPEAT_MULTIPLIER)
        price = toInt(price + price * (hero.NumMerchantItemsPurchased.at(DefId) * RepeatPurchaseMultiplier));

    // The discount applies after the repeat increase and takes one gem more than the percentage:
    // 10% off 50 is 5 + 1, leaving 44. Each discounted call also writes a log line.
    if (const int percent = hero.StatMerchantDiscountPercent; percent > 0) {
        const int discount = toInt(price * (percent * 0.01)) + 1;
        price -= discount;
        Utils::logInfo(
            fmt::format("Player has a merchant item discount of {}% so cost is reduced by {} gems, new cost is {} gems",
                        percent, discount, price));
    }
    return price;
}

bool DefMerchantItem::isSoldOut() const {
    if (type() == RESTORE_HP_PERCENT)
        return Globals::PlayerInstance->CurHp >= Globals::PlayerInstance->MaxHp;
    if (type() == CONSUMABLE_HP_POTION)
        return Globals::PlayerData->hasMaxNumberOfPotions(DefConsumable::HEALTH_POTION_ID);
    if (const EffectItem* item = effectItemOf(type())) {
        for (const auto& icon : CurrentBattle::hud().statusEffectMgr()->activeStatusIcons()) {
            // In real time a running effect blocks another purchase. In turns it can be bought
            // again until its icon shows MAX_TURNS.
            if (icon->statusEffectDef().type() == item->effect)
                return realTime() || icon->currentValue() == CmpStatusEffectIcon::MAX_TURNS;
        }
    }
    return false;
}

void DefMerchantItem::applyItem() const {
    Player& hero = *Globals::PlayerInstance;
    switch (type()) {
    // The percentage is of MaxHp, not of the health left: 25 with a maximum of 200 heals 50.
    case RESTORE_HP_PERCENT: hero.modifyCurHp(hero.MaxHp * (StatValue * 0.01)); break;
    case SHIELD:
    case DAMAGE_INCREASE:
    // StatValue is the id of the effect here, not its strength.
    case STEAL_HEALTH_BONUS: CurrentBattle::hud().statusEffectMgr()->addStatusEffect(StatValue, 1); break;
    case CONSUMABLE_HP_POTION: hero.giveConsumable(StatValue); break;
    case PERM_DAMAGE_INCREASE: hero.StatDamageIncrease += StatValue; break;
    case PERM_ARMOR: hero.StatReduceDamageFromEnemy += StatValue; break;
    case PERM_GEM_BONUS: hero.StatEnemyGemsBonusPercent += StatValue; break;
    }
    // cost() depends on the purchase count, so this logs the price of this purchase only because
    // the caller raises the count afterwards.
    if (Constants::LOG_ANALYTICS)
        FloxLog::logMerchantPurchase(analyticsName(type()), cost());
}

std::string DefMerchantItem::name() const {
    return text("merchant_item_name_", DefId);
}

std::string DefMerchantItem::description() const {
    const std::string result = fillPlaceholders(textForPace("merchant_item_desc_", DefId), {{"[value]", StatValue}});
    const EffectItem* item = effectItemOf(type());
    // Without a hero there is no duration to read, so [duration] and [amount] stay unfilled.
    if (!item || !Globals::PlayerInstance)
        return result;
    const int duration = (*Globals::PlayerInstance).*item->duration;
    const int amount = Globals::GameData->getStatusEffectDef(item->effect).value();
    return fillPlaceholders(result, {{"[duration]", duration}, {"[amount]", amount}});
}

Texture* DefMerchantItem::getIconTexture() const {
    return themeTexture("merchant_shop_icon_", DefId);
}

} // namespace runevale
