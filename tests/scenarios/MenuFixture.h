#pragma once

#include "Globals.h"
#include "framework/PlayerDataManager.h"
#include "game/ui/tutorials/MortlinTutorialType.h"
#include "tests/support/game/GameDriver.h"

namespace runevale {

/// From the start button to the main buttons, past the hero's remark about the slots.
inline void enterSlot(GameDriver& game, int slot = 0) {
    Globals::PlayerData->GetGameSave(slot)->markTutorialAsViewed(MortlinTutorialType::SWITCH_SAVE_FILES);
    game.clickToken("button_start");
    game.clickNamed("saveSlot" + std::to_string(slot));
}

inline void goBack(GameDriver& game) {
    game.tap(game.findByPicture("small_button_icon_back")->parent());
    game.step();
}

} // namespace runevale
