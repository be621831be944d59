#include "game/states/StateShopkeeper.h"

#include "Utils.h"
#include "game/CurrentBattle.h"
#include "game/scenes/game/SceneGame.h"
#include "game/tiles/TileBoard.h"
#include "game/ui/battle/CmpGameHud.h"

namespace runevale {

StateType StateShopkeeper::enter() {
    CurrentBattle::hud().pauseStatusEffectMgr(true);
    CurrentBattle::board().onCurrentWordLetterClicked(0);
    CurrentBattle::board().darkenTiles(true, true);
    Utils::logInfo("Found a shopkeeper");
    // He ends the stage where its closing gem sack would stand.
    CurrentBattle::scene().copyStatsToStatsBeforeGemSack();
    return StateType::NO_CHANGE;
}

} // namespace runevale
