/*
 * Works out what a chest's reward is worth, describes it and hands it to the hero. The text and
 * the payout both go through rewardValue, and for gems that rests on the shared
 * StateTreasureChestOpening::TREASURE_RANDOM_NUMBER, so the two agree only while that number and
 * the battle's difficulty stay the same.
 */
#include "game/defs/DefTreasure.h"

#include "Globals.h"
#include "Localize.h"
#include "Utils.h"
#include "engine/data/FieldTable.h"
#include "framework/DefDataManager.h"
#include "game/CurrentBattle.h"
#include "game/GameSettings.h"
#include "game/Player.h"
#include "game/states/StateTreasureChestOpening.h"
#include "game/ui/battle/CmpGameHud.h"
#include "game/ui/battle/StatusEffectManager.h"

#include <fmt/format.h>

namespace runevale {

RECORD_FIELDS(DefTreasure, DefId, RewardType, BaseMinRewardValue, BaseMaxRewardValue, Rarity, WeightedChance)

int DefTreasure::rewardValue() const {
    const int difficulty = CurrentBattle::difficulty();
    // Status effect kinds keep this 0, as their BaseMinRewardValue is an effect id and not an
    // amount.
    int value = 0;
    if (RewardType == GEMS)
        value = gemValue(difficulty);
    else if (RewardType == HP_PERCENT || isPotion())
        value = BaseMinRewardValue;
    Utils::logInfo(fmt::format("DefTreasure {} [{}] has a value of {} because current difficulty is: {}", DefId,
                               RewardType, value, difficulty));
    return value;
}

int DefTreasure::gemValue(int difficulty) const {
    const int average = Globals::GameData->getAverageEnemyGemsForDifficulty(difficulty);
    // The random number slides the factor between the two base values. With bases 2 and 4, a
    // number of 0.5 and an average of 47 gems, the factor is 3, the product 141 and the rounded
    // reward 140.
    const double factor =
        Utils::lerp(BaseMinRewardValue, BaseMaxRewardValue, StateTreasureChestOpening::TREASURE_RANDOM_NUMBER);
    const int value = DefStoryDifficulty::roundValue(toInt(factor * average));
    Utils::logInfo(fmt::format("DefTreasure calculating gem reward, average enemy gems for difficulty {} is {} gems, "
                               "and chosen value is {} gems",
                               difficulty, average, value));
    return value;
}

// An empty result also tells applyItem that the reward is no status effect.
std::optional<int> DefTreasure::statusEffectTurns() const {
    const Player& hero = *Globals::PlayerInstance;
    if (RewardType == SHIELD)
        return hero.StatStatusEffectShieldNumTurns;
    if (RewardType == DAMAGE_INCREASE)
        return hero.StatStatusEffectDamageIncreaseNumTurns;
    if (RewardType == STEAL_HEALTH_BONUS)
        return hero.StatStatusEffectStealHealthNumTurns;
    return std::nullopt;
}

std::string DefTreasure::description() const {
    std::string result = textForPace("treasure_desc_", DefId);
    if (const std::optional<int> turns = statusEffectTurns(); turns && !realTime())
        result = fillPlaceholders(result, {{"[turns]", *turns}});
    return fillPlaceholders(result, {{"[value]", rewardValue()}});
}

Texture* DefTreasure::getIconTexture() const {
    return themeTexture("treasure_icon_", DefId);
}

void DefTreasure::applyItem() const {
    Player& hero = *Globals::PlayerInstance;
    if (RewardType == GEMS) {
        const int gems = rewardValue();
        hero.awardGems(gems);
        int& earned = Globals::CurrentGameSettings->GemsEarnedFromTreasure;
        earned = wrappingAdd(earned, gems);
    } else if (RewardType == HP_PERCENT) {
        // MaxHp is widened to double before the multiplication, so the product can't overflow an
        // int: 250 HP at 20 percent gives 50.
        hero.modifyCurHp(toInt(static_cast<double>(hero.MaxHp) * rewardValue() * 0.01));
    } else if (isPotion()) {
        hero.giveConsumable(BaseMinRewardValue);
    } else if (const std::optional<int> turns = statusEffectTurns()) {
        CurrentBattle::hud().statusEffectMgr()->addStatusEffect(BaseMinRewardValue, *turns);
    }
}

} // namespace runevale
