/*
 * Creates the battle's layers and decides which of them show. Every change records what the battle
 * wants and then goes through apply(), which lays an open dialog's hiding over it.
 */
#include "game/scenes/game/BattleLayers.h"

#include "engine/display/Sprite.h"

namespace runevale {

using enum InGameRenderLayer;

void BattleLayers::addTo(Sprite& scene) {
    for (Ref<Sprite>& layer : mLayers) {
        layer = scene.add<Sprite>();
        layer->setTouchable(false);
    }
    for (const InGameRenderLayer layer :
         {LAYER_TILE_BOARD_TOUCHABLE, LAYER_PAUSE_HELP_TOUCHABLE, LAYER_TREASURE_MINIGAME, LAYER_MERCHANT_TREASURE})
        get(layer)->setTouchable(true);
    // All flags start true; the call below then turns off the minigame and the bottom background
    // and applies the result.
    mWanted.fill(true);
    showEncounter(LAYER_TREASURE_MINIGAME, false);
}

void BattleLayers::showEncounter(InGameRenderLayer layer, bool show) {
    wantBoard(!show);
    want(layer, show);
    apply();
}

void BattleLayers::hideBoardAndHud() {
    wantBoard(false);
    want(LAYER_PAUSE_HELP_TOUCHABLE, false);
    want(LAYER_HUD, false);
    apply();
}

void BattleLayers::clearForDialog(bool alsoHud) {
    mClearedForDialog = true;
    mDialogHidesHud = alsoHud;
    apply();
}

void BattleLayers::restoreAfterDialog() {
    mClearedForDialog = false;
    apply();
}

void BattleLayers::wantBoard(bool visible) {
    want(LAYER_TILE_BOARD, visible);
    want(LAYER_TILE_BOARD_TOUCHABLE, visible);
    want(LAYER_CUSTOM_BOTTOM_BG, !visible);
}

void BattleLayers::apply() {
    // The wanted state is written in full first and the dialog's changes follow. A minigame that
    // opens under a dialog is therefore only noted, and appears when restoreAfterDialog() applies
    // again.
    for (std::size_t index = 0; index < COUNT; ++index)
        mLayers[index]->setVisible(mWanted[index]);
    if (!mClearedForDialog)
        return;
    for (const InGameRenderLayer layer :
         {LAYER_TILE_BOARD, LAYER_TILE_BOARD_TOUCHABLE, LAYER_EFFECTS, LAYER_TREASURE_MINIGAME})
        get(layer)->setVisible(false);
    get(LAYER_CUSTOM_BOTTOM_BG)->setVisible(true);
    if (mDialogHidesHud)
        get(LAYER_HUD)->setVisible(false);
}

} // namespace runevale
