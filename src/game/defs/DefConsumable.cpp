/*
 * Prices, describes and applies a potion. The capacity and the healing amount add the player's
 * bonuses to the sheet's values, so the shop text, the price and the effect in battle agree. The
 * count owned comes from the active slot.
 */
#include "game/defs/DefConsumable.h"

#include "Globals.h"
#include "Localize.h"
#include "PlaySound.h"
#include "engine/data/FieldTable.h"
#include "game/CurrentBattle.h"
#include "game/Player.h"
#include "game/data/GameSave.h"
#include "game/tiles/TileBoard.h"

#include <fmt/format.h>

namespace runevale {

RECORD_FIELDS(DefConsumable, DefId, EffectType, EffectValue, InitialMaxCapacity, Cost, CostNoIap, CostExpert,
              ConsumableTier, DisplayOrder)

int DefConsumable::cost() const {
    // Here 0 means that the potion can't be bought, not that it is free, so a caller has to tell
    // the two apart. The comparison also covers a count above the capacity.
    if (consumableData().NumOwned >= maxCapacity())
        return 0;
    return expertMode() ? CostExpert : CostNoIap;
}

int DefConsumable::maxCapacity() const {
    return InitialMaxCapacity + Player::fromActiveSlot().StatPotionCapacityIncrease;
}

int DefConsumable::effectAmount() const {
    // Only healing gets the bonus: an EffectValue of 30 with a bonus of 5 restores 35.
    return EffectType == RESTORE_HP ? EffectValue + Player::fromActiveSlot().StatPotionBonusHealAmount : EffectValue;
}

DataConsumable& DefConsumable::consumableData() const {
    return activeSave().ConsumableData.at(DefId);
}

// The count owned is not lowered here, so that is left to the caller. Healing acts on
// Globals::PlayerInstance and purifying on the current board, so the matching one must exist.
void DefConsumable::applyItem() const {
    if (EffectType == RESTORE_HP) {
        Globals::PlayerInstance->modifyCurHp(effectAmount());
        playSound("use_consumable_potion");
    } else if (EffectType == PURIFY_BOARD) {
        CurrentBattle::board().purifyBoard(true);
    } else {
        // A new effect type in the sheet needs its own branch above, or using the potion throws.
        throw Error(fmt::format("DefConsumable.ApplyItem for consumable def ID {} has an unknown EffectType of {}",
                                DefId, EffectType));
    }
}

std::string DefConsumable::name() const {
    return text("consumable_name_", DefId);
}

std::string DefConsumable::description() const {
    const std::string effect = fillPlaceholders(text("consumable_desc_", DefId), {{"[amount]", effectAmount()}});
    return effect + '\n' +
           Localize("consumable_quantity", {{"[cur]", consumableData().NumOwned}, {"[max]", maxCapacity()}});
}

Texture* DefConsumable::getIconTexture() const {
    return themeTexture("consumable_", DefId);
}

Texture* DefConsumable::getIconTextureBattle() const {
    return themeTexture("battle_consumable_", DefId);
}

Texture* DefConsumable::getDisabledIconTexture() const {
    return themeTexture("consumable_disabled_", DefId);
}

} // namespace runevale
