/*
 * Switches a timed effect on the hero on and off and supplies its figures and texts. The effect's
 * kind is its DefId cast to StatusEffectType, which apply, expire and value branch on. Both apply
 * and expire write the hero's flag first and then refresh the part of the battle that the kind
 * concerns.
 */
#include "game/defs/DefStatusEffect.h"

#include "Globals.h"
#include "Localize.h"
#include "engine/data/FieldTable.h"
#include "framework/PlayerDataManager.h"
#include "game/CurrentBattle.h"
#include "game/Player.h"
#include "game/location/GameLocation.h"
#include "game/location/LocationAnimationManager.h"
#include "game/tiles/TileBoard.h"
#include "game/ui/battle/CmpGameHud.h"
#include "game/ui/battle/CmpPlayerHud.h"

namespace runevale {

namespace {

void refreshWordDamage() {
    CurrentBattle::board().recalculateCurrentWordStats();
    CurrentBattle::board().updateDamagePreview();
}

} // namespace

RECORD_FIELDS(DefStatusEffect, DefId, PlayerStatType, DurationPlayerStatType, BaseValue)

void DefStatusEffect::setHeroFlag(int flag) const {
    // The field is found by its name in Player's field table; an effect marked NO_STAT skips the
    // write.
    if (PlayerStatType != NO_STAT)
        Player::fields().set(*Globals::PlayerInstance, PlayerStatType, flag);
}

void DefStatusEffect::apply() const {
    // In a turn-based battle the effect's icon counts its uses instead, turn by turn.
    const auto countUse = [](GameStatType stat) {
        // Renewal runs apply again, so in real time each renewal counts as another use.
        if (realTime())
            Globals::PlayerData->modifyStat(stat, 1);
    };
    setHeroFlag(1);
    switch (type()) {
    case StatusEffectType::DAMAGE_INCREASE:
        countUse(GameStatType::DAMAGE_BONUS_USED);
        refreshWordDamage();
        break;
    case StatusEffectType::SHIELD:
        countUse(GameStatType::SHIELD_BONUS_USED);
        CurrentBattle::location().animationManager()->playPlayerShieldAnimation();
        break;
    case StatusEffectType::STEAL_HEALTH_BONUS: countUse(GameStatType::STEAL_HEALTH_BONUS_USED); break;
    }
}

void DefStatusEffect::expire() const {
    setHeroFlag(0);
    // The flag is cleared even with no battle left, while the board, location and HUD are touched
    // only if one exists.
    if (!CurrentBattle::exists())
        return;
    if (type() == StatusEffectType::DAMAGE_INCREASE) {
        refreshWordDamage();
    } else if (type() == StatusEffectType::SHIELD) {
        CurrentBattle::location().animationManager()->stopPlayerShieldAnimation();
        if (CurrentBattle::facingEnemy())
            CurrentBattle::hud().playerHud()->recalculateDamagePreview();
    }
}

// There is no NO_STAT check here, so DurationPlayerStatType has to name a numeric field of Player.
int DefStatusEffect::duration() const {
    return toInt(Player::fields().number(*Globals::PlayerInstance, DurationPlayerStatType));
}

// Reads the hero's current percentages, not BaseValue, and gives 0 for an id that matches none of
// the three kinds.
int DefStatusEffect::value() const {
    const Player& hero = *Globals::PlayerInstance;
    switch (type()) {
    case StatusEffectType::DAMAGE_INCREASE: return hero.StatStatusEffectDamageIncreasePercent;
    case StatusEffectType::SHIELD: return hero.StatStatusEffectShieldDamageReductionPercent;
    case StatusEffectType::STEAL_HEALTH_BONUS: return hero.StatStatusEffectStealHealthPercent;
    }
    return 0;
}

std::string DefStatusEffect::name() const {
    return text("status_effect_name_", DefId);
}

std::string DefStatusEffect::description() const {
    const std::string result = textForPace("status_effect_desc_", DefId);
    return PlayerStatType == NO_STAT ? result : fillPlaceholders(result, {{"[value]", value()}});
}

Texture* DefStatusEffect::getTexture() const {
    return themeTexture("icon_status_effect_", DefId);
}

} // namespace runevale
