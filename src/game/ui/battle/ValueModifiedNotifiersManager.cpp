/*
 * Hands out floating numbers from a pool in rotation and starts them at the hero or at the enemy.
 * A caller takes one from getNotifier(), fills it in and has it shown by showNotifier(), while
 * those waiting in the queue are shown by update() at intervals. update() also moves the arcs in
 * flight, whereas rising texts are left to the juggler.
 */
#include "game/ui/battle/ValueModifiedNotifiersManager.h"

#include "Globals.h"
#include "LayoutConstants.h"
#include "Utils.h"
#include "game/location/GameLocation.h"
#include "game/location/ObstacleBase.h"
#include "game/location/PlayerSprite.h"
#include "game/scenes/game/SceneGame.h"
#include "game/ui/battle/ValueModifiedNotifier.h"

namespace runevale {

namespace {

constexpr double QUEUE_GAP_SECONDS = 0.25;
constexpr Point START_FROM_HERO_FEET{-25, -75};
constexpr double HEAL_OFFSET_X = 25;
constexpr double TYPICAL_NUMBER_WIDTH = 22;

const GameLocation& location() {
    return *Globals::GameSceneInstance->gameLocationInstance();
}

} // namespace

ValueModifiedNotifiersManager::ValueModifiedNotifiersManager() {
    for (Ref<ValueModifiedNotifier>& notifier : mPool)
        notifier = add<ValueModifiedNotifier>(Globals::GameSceneInstance->battleJuggler());
    calculateStartPositions();
}

// Reads the height of the hero's sprite, so the location and the sprite must exist before the
// constructor runs. The x comes from the fixed starting place, not from the sprite.
void ValueModifiedNotifiersManager::calculateStartPositions() {
    mPlayerStart = {LayoutConstants::PLAYER_START_X + START_FROM_HERO_FEET.x,
                    location().playerSpriteInstance()->y() + START_FROM_HERO_FEET.y};
}

// Centres a number of typical width: on an obstacle 100 wide it starts 39 from the obstacle's x, a
// quarter of the way down.
void ValueModifiedNotifiersManager::updateEnemyNotifierStartPosition(const ObstacleBase* obstacle) {
    mEnemyStart = {obstacle->x() + (obstacle->textureWidth() - TYPICAL_NUMBER_WIDTH) / 2,
                   obstacle->y() + obstacle->textureHeight() / 4.0};
}

// Once all have been used, the one handed out longest ago comes round again, even if it is still
// waiting or flying. It has to leave both lists first, or its old entry would show or move it a
// second time.
ValueModifiedNotifier* ValueModifiedNotifiersManager::getNotifier() {
    ValueModifiedNotifier* notifier = mPool[mNextIndex];
    mNextIndex = (mNextIndex + 1) % mPool.size();
    std::erase(mQueue, notifier);
    std::erase(mInFlight, notifier);
    notifier->park();
    return notifier;
}

void ValueModifiedNotifiersManager::showNotifier(ValueModifiedNotifier* notifier) {
    // Brings the newest number in front of the others.
    setChildIndex(notifier, numChildren() - 1);
    switch (notifier->NotifierType) {
    case ValueModifiedNotifierType::DAMAGE_TO_PLAYER: launch(notifier, mPlayerStart); break;
    case ValueModifiedNotifierType::DAMAGE_TO_ENEMY: launch(notifier, mEnemyStart); break;
    case ValueModifiedNotifierType::HEAL_ENEMY: notifier->animate(mEnemyStart.x, mEnemyStart.y); break;
    case ValueModifiedNotifierType::HEAL_PLAYER:
    case ValueModifiedNotifierType::NONE: notifier->animate(mPlayerStart.x + HEAL_OFFSET_X, mPlayerStart.y); break;
    }
}

// Only arcs enter this list, since tweened notifiers need no update() call.
void ValueModifiedNotifiersManager::launch(ValueModifiedNotifier* notifier, Point start) {
    notifier->startPhysics();
    notifier->setPosition(start.x, start.y);
    mInFlight.push_back(notifier);
}

void ValueModifiedNotifiersManager::update(double elapsed) {
    // The countdown runs only while something waits. Adding the gap keeps the overshoot: at -0.03
    // the next wait is 0.22 seconds. A single call shows at most one.
    if (!mQueue.empty() && (mQueueCountdownS -= elapsed) <= 0) {
        mQueueCountdownS += QUEUE_GAP_SECONDS;
        showNotifier(mQueue.front());
        mQueue.erase(mQueue.begin());
    }

    // While the hero walks, flying numbers are carried to the left by the distance walked.
    const double groundShift = location().PlayerWalking ? elapsed * LayoutConstants::PLAYER_WALK_VELOCITY : 0;
    for (ValueModifiedNotifier* notifier : mInFlight) {
        notifier->moveBy(-groundShift, 0);
        if (notifier->update(elapsed))
            notifier->park();
    }
    // Parked notifiers are invisible and are dropped here, after the loop, because erasing inside
    // it would upset the iteration.
    std::erase_if(mInFlight, [](const ValueModifiedNotifier* notifier) { return !notifier->visible(); });
}

void ValueModifiedNotifiersManager::onDispose() {
    Utils::logInfo("ValueModifiedNotifiersManager.dispose() doing clean up...");
}

} // namespace runevale
