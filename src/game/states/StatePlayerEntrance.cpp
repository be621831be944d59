/*
 * Moves the hero to the right until he reaches PLAYER_START_X, then starts the location's walking
 * and lets the player spell. reset() sets a delay during which he does not move, and enter()
 * restores the initial walking speed that update() works with.
 */
#include "game/states/StatePlayerEntrance.h"

#include "Constants.h"
#include "LayoutConstants.h"
#include "game/CurrentBattle.h"
#include "game/location/GameLocation.h"
#include "game/location/PlayerSprite.h"
#include "game/scenes/game/SceneGame.h"

namespace runevale {
namespace {

/// Lets the loading screen fade first.
constexpr double DELAY_SECONDS = 0.5;
constexpr double RUN_SOUND_DELAY_SECONDS = 0.4;
constexpr double RUN_SOUND_DELAY_SECONDS_DESKTOP = 0.95;

} // namespace

void StatePlayerEntrance::reset() {
    mTimer.start(DELAY_SECONDS);
}

StateType StatePlayerEntrance::enter() {
    LayoutConstants::PLAYER_WALK_VELOCITY = LayoutConstants::INITIAL_PLAYER_WALK_VELOCITY;
    CurrentBattle::scene().playSoundAfter("mortlin_run", Constants::isDesktopOrWeb() ? RUN_SOUND_DELAY_SECONDS_DESKTOP
                                                                                     : RUN_SOUND_DELAY_SECONDS);
    return StateType::NO_CHANGE;
}

StateType StatePlayerEntrance::update(double elapsed) {
    if (!mTimer.passes(elapsed))
        return StateType::NO_CHANGE;
    PlayerSprite& hero = CurrentBattle::heroSprite();
    // Distance is speed times elapsed time, so the pace does not depend on the frame rate: at 200
    // units a second, a step of 0.05 seconds moves him 10.
    hero.moveBy(elapsed * LayoutConstants::PLAYER_WALK_VELOCITY, 0);
    if (hero.x() < LayoutConstants::PLAYER_START_X)
        return StateType::NO_CHANGE;
    CurrentBattle::location().startPlayerWalking();
    return StateType::SPELLING_WORD;
}

} // namespace runevale
