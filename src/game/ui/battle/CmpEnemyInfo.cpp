/*
 * Fills the callout with an enemy's facts, plays a sound and listens on the stage for the touch
 * that ends it. Closing goes through the scene.
 */
#include "game/ui/battle/CmpEnemyInfo.h"

#include "Globals.h"
#include "PlaySound.h"
#include "engine/display/InputEvents.h"
#include "engine/display/Stage.h"
#include "game/location/ObstacleEnemy.h"
#include "game/scenes/game/SceneGame.h"

namespace runevale {

namespace {

constexpr int BOTTOM_MARGIN = 5;

void closeCallout() {
    if (SceneGame* scene = Globals::GameSceneInstance)
        scene->closeEnemyInfoCallout();
}

} // namespace

CmpEnemyInfo::CmpEnemyInfo(ObstacleBase* obstacle, bool /*playerTriggered*/)
    : CmpEnemyFacts({.width = TOTAL_WIDTH, .margin = TEXT_START_X, .titleStyle = "", .compact = false}) {
    showEnemy(dynamic_cast<const ObstacleEnemy&>(*obstacle));
    // Only possible after showEnemy, which sets the height anew.
    setHeight(ownHeight() + BOTTOM_MARGIN);
    playSound("dynamic_help_icon_click");
    stage().addEventListener(TouchEvent::TOUCH, {this, &CmpEnemyInfo::stageTouchCB});
}

void CmpEnemyInfo::stageTouchCB(TouchEvent& event) {
    if (event.getTouch(&stage(), TouchPhase::Began))
        closeCallout();
}

// Lets the scene close its callout too when this content is disposed of without a touch.
void CmpEnemyInfo::onDispose() {
    closeCallout();
}

} // namespace runevale
