/*
 * Throws drops from the current obstacle, carries them left with the ground and pays them out at
 * the hero. createNewDrop and the gem spills end in startDrop, which takes the next drop of the
 * ring and puts it on the strip; update then moves those on the strip and collects the ones that
 * have passed the pickup line. init has to supply the location before the first update, which
 * reads its walking flag.
 */
#include "game/location/BattleDropMgr.h"

#include "Globals.h"
#include "LayoutConstants.h"
#include "Utils.h"
#include "engine/data/Numbers.h"
#include "framework/DefDataManager.h"
#include "game/CurrentBattle.h"
#include "game/location/GameLocation.h"
#include "game/location/ObstacleBase.h"

#include <algorithm>
#include <array>

namespace runevale {
namespace {

constexpr double DROP_FPS = 30;
/// How far left of the meeting point a drop is picked up, which is just in front of the hero.
constexpr int PICKUP_OFFSET = 65;
constexpr int ITEM_START_OFFSET = 20;
/// A single coin would make a reward of this size or more look mean.
constexpr int MIN_GEMS_TO_BREAK_UP = 5;
// spillGems takes coins in this order, so the largest must stay first or a reward would fall apart
// into small change.
constexpr std::array COINS_LARGEST_FIRST{BattleDropType::LARGEST_GEMS, BattleDropType{6}, BattleDropType{5},
                                         BattleDropType{4}, BattleDropType::GEMS};

int worthOf(BattleDropType coin) {
    return Globals::GameData->getBattleDropDef(static_cast<int>(coin)).Data;
}

} // namespace

BattleDropMgr::BattleDropMgr(SceneGame* gameScene, Sprite* renderLayer) : mRenderLayer(renderLayer) {
    mBattleDrops.reserve(POOL_SIZE);
    while (mBattleDropsPool.size() < POOL_SIZE)
        mBattleDropsPool.push_back(make<BattleDrop>(gameScene));

    // An animation is built once for each record and shared by the whole pool, so a drop can turn
    // into any kind without loading anything.
    for (const auto& [id, dropDef] : Globals::GameData->getBattleDropDefs()) {
        const Ref<Animation> animation = make<Animation>(dropDef.getTextures(), DROP_FPS);
        const std::string name = dropDef.getIdleAnimationName();
        for (BattleDrop* drop : mBattleDropsPool)
            drop->addAnimationReference(name, animation);
    }
}

void BattleDropMgr::update(double elapsed) {
    const int pickupX = LayoutConstants::OBSTACLE_PLAYER_ENGAGE_X - PICKUP_OFFSET;
    // The index stays put after a pickup, because collect moves the last drop into the freed slot
    // and that one still needs its turn.
    for (std::size_t index = 0; index < mBattleDrops.size();) {
        BattleDrop& drop = *mBattleDrops[index];
        if (mLocation->PlayerWalking)
            drop.moveBy(-elapsed * LayoutConstants::PLAYER_WALK_VELOCITY, 0);
        if (drop.x() < pickupX) {
            collect(index);
        } else {
            drop.update(elapsed);
            ++index;
        }
    }
}

void BattleDropMgr::collect(std::size_t index) {
    // Taken before the slot is overwritten, as the drop is still needed after it has left the
    // list.
    BattleDrop& drop = *mBattleDrops[index];
    mBattleDrops[index] = mBattleDrops.back();
    mBattleDrops.pop_back();
    drop.removeFromParent();
    drop.giveReward();
    drop.hide();
}

void BattleDropMgr::createNewDrop(BattleDropType type, int value) {
    if (type == BattleDropType::GEMS)
        return spillGems(value, BattleDrop::Source::EnemyDeath);
    const ObstacleBase& obstacle = CurrentBattle::obstacle();
    startDrop(type, {obstacle.x() + ITEM_START_OFFSET, obstacle.y()}, value, BattleDrop::Source::EnemyDeath);
}

void BattleDropMgr::spillGems(int amount, BattleDrop::Source source) {
    const ObstacleBase& obstacle = CurrentBattle::obstacle();
    Point start;
    start.x = toInt(obstacle.x() + obstacle.textureWidth() * 0.5);
    start.y =
        toInt(LayoutConstants::LOCATION_TOP_BG_Y + LayoutConstants::LOCATION_TOP_BG_HEIGHT - obstacle.textureHeight());

    const auto carriesAll = [amount](BattleDropType coin) { return worthOf(coin) == amount; };
    // Say a coin is worth 10: a reward of 10 would be that single coin, so one small coin counting
    // 1 falls first and the other 9 are made up of smaller ones.
    if (amount >= MIN_GEMS_TO_BREAK_UP && std::ranges::any_of(COINS_LARGEST_FIRST, carriesAll)) {
        startDrop(BattleDropType::GEMS, start, 1, source);
        --amount;
    }
    for (const BattleDropType coin : COINS_LARGEST_FIRST) {
        const int worth = worthOf(coin);
        // The check on worth keeps a record without a positive value from looping forever.
        for (; worth > 0 && amount >= worth; amount -= worth)
            startDrop(coin, start, worth, source);
    }
}

void BattleDropMgr::startDrop(BattleDropType type, Point start, int value, BattleDrop::Source source) {
    BattleDrop* drop = mBattleDropsPool[mDropPoolNextIndex];
    mDropPoolNextIndex = (mDropPoolNextIndex + 1) % POOL_SIZE;
    drop->reset(type, start, value, source);
    // The drop has been thrown anew by now. A second entry in the list would move it twice a frame
    // and pay it out twice.
    if (std::exchange(drop->IsActive, true)) {
        Utils::trace(">>>>>>>>>>>>>>>>>>>>>>>>>>> Drop was already active, so not doing anything with this one since "
                     "it's already added");
        return;
    }
    mBattleDrops.push_back(drop);
    mRenderLayer->addChildAt(drop, 0);
}

void BattleDropMgr::onDispose() {
    Utils::logInfo("BattleDropMgr.dispose() doing clean up...");
    // These are plain pointers into the pool, so they go before the drops are disposed of.
    mBattleDrops.clear();
    for (BattleDrop* drop : std::exchange(mBattleDropsPool, {}))
        drop->dispose();
}

} // namespace runevale
