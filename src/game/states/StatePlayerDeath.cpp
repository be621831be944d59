/*
 * Plays the hero's fall for one second and then hands over to GAME_OVER. enter() locks the input,
 * stops the low-health flash, starts the death animation and, in a boss battle with music on,
 * turns to the losing music. update() repeats the input lock on each call until the countdown from
 * reset() has passed.
 */
#include "game/states/StatePlayerDeath.h"

#include "game/CurrentBattle.h"
#include "game/location/PlayerSprite.h"
#include "game/scenes/game/SceneGame.h"
#include "game/ui/battle/CmpGameHud.h"
#include "game/ui/battle/CmpPlayerHud.h"

namespace runevale {
namespace {

constexpr double FALL_SECONDS = 1;

} // namespace

void StatePlayerDeath::reset() {
    mTimer.start(FALL_SECONDS);
}

StateType StatePlayerDeath::enter() {
    CurrentBattle::scene().lockInput();
    CurrentBattle::heroSprite().playerLowOnHealthFlash(false);
    CurrentBattle::heroSprite().playAnimation(PlayerAnimationType::DEATH);
    if (BattleAssets::isBossBattle() && BattleAssets::musicIsOn())
        BattleAssets::endBossMusicWith(BattleAssets::BOSS_LOSE_MUSIC);
    CurrentBattle::hud().enableControls(false);
    CurrentBattle::hud().playerHud()->clearDamagePreview();
    return StateType::NO_CHANGE;
}

StateType StatePlayerDeath::update(double elapsed) {
    // Resuming from a pause unlocks the input, and a fallen hero must not spell on.
    CurrentBattle::scene().lockInput();
    return mTimer.passes(elapsed) ? StateType::GAME_OVER : StateType::NO_CHANGE;
}

} // namespace runevale
