/*
 * Plays a chest's animations and reports when they end, while its turn leads straight to
 * SPELLING_WORD. Opening and death share one callback slot: the play methods fill it, and the
 * image's COMPLETE event empties and calls it. Starting one before the other has ended therefore
 * drops the first callback.
 */
#include "game/location/ObstacleTreasureChest.h"

#include "Globals.h"
#include "Utils.h"
#include "engine/display/MultiAnimationClip.h"
#include "framework/states/StateType.h"
#include "game/defs/DefTreasureChest.h"
#include "game/location/GameLocation.h"
#include "game/location/LocationAnimationManager.h"

namespace runevale {

ObstacleTreasureChest& ObstacleTreasureChest::current() {
    auto* chest = dynamic_cast<ObstacleTreasureChest*>(Globals::CurObstacle);
    if (!chest)
        Utils::logError("ObstacleTreasureChest.current called but the hero is not at a chest");
    return *chest;
}

ObstacleTreasureChest::ObstacleTreasureChest(SceneGame* gameScene, const DefTreasureChest& treasureChestDef)
    : ObstacleBase(gameScene, ObstacleType::TREASURE_CHEST), mTreasureChestDef(&treasureChestDef) {
    mImage->addEventListener(Event::COMPLETE, {this, &ObstacleTreasureChest::animationCompleteCB});
}

void ObstacleTreasureChest::resetTreasureChest(const DefTreasureChest& treasureChestDef) {
    // Only the address is kept, so the definition must outlive its use by this chest.
    mTreasureChestDef = &treasureChestDef;
    internalReset(treasureChestDef.getIdleAnimationName());
}

void ObstacleTreasureChest::playOpeningAnimation(Callback<> onComplete) {
    // Stored before play, so that it is in place however soon COMPLETE arrives.
    mAnimationCompleteCB = std::move(onComplete);
    mImage->play(mTreasureChestDef->getOpenAnimationName());
}

void ObstacleTreasureChest::playDeathAnimation(Callback<> onComplete) {
    mAnimationCompleteCB = std::move(onComplete);
    mImage->play(mTreasureChestDef->getDeathAnimationName());
    gameLocation().animationManager()->playEnemyDeathAnimation();
}

void ObstacleTreasureChest::animationCompleteCB() {
    // The slot is emptied before the call, so a callback can start the next animation and its new
    // callback is not wiped afterwards.
    std::exchange(mAnimationCompleteCB, {})();
}

StateType ObstacleTreasureChest::startTurn() {
    return StateType::SPELLING_WORD;
}

void ObstacleTreasureChest::handleDeath(bool giveRewards, bool) {
    Utils::logInfo(
        giveRewards
            ? "Treasure chest was successfully opened, giving player a reward!"
            : "Treasure chest ran out of words or time allowed for opening it, destroying chest and giving no reward!");
}

void ObstacleTreasureChest::stop() {
    // Forgotten first, so that a late COMPLETE cannot reach the old callback.
    mAnimationCompleteCB = {};
    ObstacleBase::stop();
}

} // namespace runevale
