/*
 * Pauses the status effects for as long as something covers the battle. The state found at
 * construction decides whether resumeBattle() starts them again.
 */
#include "game/ui/battle/BattleHold.h"

#include "Globals.h"
#include "Utils.h"
#include "game/CurrentBattle.h"
#include "game/scenes/game/SceneGame.h"
#include "game/ui/battle/CmpGameHud.h"
#include "game/ui/battle/StatusEffectManager.h"

#include <fmt/format.h>

namespace runevale {

// The old state must be read before the body pauses the effects, or the hold would mistake its own
// pause for an earlier one.
BattleHold::BattleHold() : mStatusEffectMgrWasPaused(CurrentBattle::hud().statusEffectMgr()->paused()) {
    CurrentBattle::hud().pauseStatusEffectMgr(true);
}

void BattleHold::resumeBattle(const char* holder) const {
    SceneGame* scene = Globals::GameSceneInstance;
    if (!scene)
        return;
    scene->InputLocked = false;
    scene->resetIdleTimer();
    scene->Paused = false;
    if (!mStatusEffectMgrWasPaused) {
        Utils::logInfo(fmt::format("{} is resuming the status effects", holder));
        scene->gameHud()->pauseStatusEffectMgr(false);
    }
}

} // namespace runevale
