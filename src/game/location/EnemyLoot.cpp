/*
 * Decides what an enemy leaves behind and passes it to the drop manager, which does the throwing.
 * Gems on a hit grow with the damage, gems on a kill with the hero's bonus, and an item is rolled
 * from the table of drop records. The hero's stats and the game settings are read afresh at each
 * call, so a change in them counts from the next hit or kill.
 */
#include "game/location/EnemyLoot.h"

#include "Constants.h"
#include "Globals.h"
#include "Utils.h"
#include "engine/data/Numbers.h"
#include "framework/DefDataManager.h"
#include "framework/PlayerDataManager.h"
#include "game/GameSettings.h"
#include "game/Player.h"
#include "game/location/BattleDropMgr.h"
#include "game/location/BattleDropType.h"

namespace runevale {
namespace {

constexpr int MIN_GEMS_ON_HIT = 2;
// A record whose base chance is no higher than this is never rolled, not even when the hero's stat
// would raise it.
constexpr double MIN_DROP_CHANCE = 0.001;
constexpr int HEALTH_POTION_DEF_ID = 1;
constexpr int PURIFY_POTION_DEF_ID = 2;

double chanceOf(const DefBattleDrop& drop) {
    switch (static_cast<BattleDropType>(drop.DefId)) {
    case BattleDropType::STATUS_EFFECT_DAMAGE:
    case BattleDropType::STATUS_EFFECT_SHIELD:
    case BattleDropType::STATUS_EFFECT_STEAL_HEALTH:
        // The stat counts hundredths: 5 adds 0.05 to the base chance.
        return drop.BaseSpawnChancePercent + Globals::PlayerInstance->StatEnemyDropStatusEffectChance * 0.01;
    default: return drop.BaseSpawnChancePercent;
    }
}

bool potionMayDrop(int consumableDefId) {
    const GameSettings& settings = *Globals::CurrentGameSettings;
    return settings.GameMode != GameModeType::ARENA && settings.AllowConsumables &&
           !Globals::PlayerData->hasMaxNumberOfPotions(consumableDefId);
}

bool mayDrop(BattleDropType type) {
    switch (type) {
    case BattleDropType::HEALTH_POTION: return potionMayDrop(HEALTH_POTION_DEF_ID);
    case BattleDropType::PURIFY_POTION: return potionMayDrop(PURIFY_POTION_DEF_ID);
    default: return true;
    }
}

} // namespace

void EnemyLoot::dropGemsOnHit(int damage) {
    const int percent = Globals::PlayerInstance->StatEnemyDropGemsOnHitPercent;
    if (percent <= 0)
        return;
    const double share =
        std::min(damage, Constants::DAMAGE_FOR_MAX_CURRENCY) / double{Constants::DAMAGE_FOR_MAX_CURRENCY};
    // With 40 gems and 50 percent, a full share gives 20 and half a share 11.
    const int gems = toInt(Utils::lerp(MIN_GEMS_ON_HIT, mEnemyDef.gems() * (percent * 0.01), share));
    // For a poor enemy the upper end can lie below the minimum, which is why the result is raised
    // again.
    mDrops.createNewGemDropsFromHittingEnemy(std::max(MIN_GEMS_ON_HIT, gems));
}

void EnemyLoot::dropGems() {
    int gems = mEnemyDef.gems();
    // The extra gem makes even a tiny bonus show: 20 gems at 25 percent become 20 + 5 + 1 = 26.
    if (const int percent = Globals::PlayerInstance->StatEnemyGemsBonusPercent; percent > 0)
        gems += toInt(gems * (percent / 100.0)) + 1;
    mDrops.createNewDrop(BattleDropType::GEMS, gems);
}

void EnemyLoot::rollItem(int numKilledBefore) {
    const DefStage* stage = Globals::CurrentGameSettings->StageDef;
    // Of 10 enemies the last has 9 killed before it. Without a stage no enemy counts as the last.
    const bool lastOfStage = stage && numKilledBefore >= stage->timelineData().NumEnemies - 1;
    if (lastOfStage || mEnemyDef.Type == EnemyType::BOSS || mEnemyDef.Type == EnemyType::CHALLENGE)
        return;

    // The first success ends the search, so at most one item falls and earlier records go first. A
    // potion that wins its roll but may not drop lets the search go on.
    for (const auto& [id, drop] : Globals::GameData->getBattleDropDefs()) {
        const auto type = static_cast<BattleDropType>(id);
        if (drop.BaseSpawnChancePercent > MIN_DROP_CHANCE && Utils::chanceRollNumber(chanceOf(drop)) && mayDrop(type)) {
            mDrops.createNewDrop(type);
            return;
        }
    }
}

} // namespace runevale
