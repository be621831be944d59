#pragma once

#include "Globals.h"
#include "framework/PlayerDataManager.h"
#include "game/ui/tutorials/MortlinTutorialType.h"
#include "tests/support/game/GameDriver.h"

namespace runevale {

/// Taps, and lets whatever slides or grows in answer come to rest.
inline void clickToken(GameDriver& game, std::string_view token) {
    game.tapToken(token);
    game.advance(0.6);
}

inline void clickNamed(GameDriver& game, std::string_view name) {
    game.tap(game.findByName(name));
    game.advance(0.6);
}

/// From the start button to the main buttons, past the hero's remark about the slots.
inline void enterSlot(GameDriver& game, int slot = 0) {
    Globals::PlayerData->GetGameSave(slot)->markTutorialAsViewed(MortlinTutorialType::SWITCH_SAVE_FILES);
    clickToken(game, "button_start");
    clickNamed(game, "saveSlot" + std::to_string(slot));
}

inline void goBack(GameDriver& game) {
    game.tap(game.findByPicture("small_button_icon_back")->parent());
    game.step();
}

} // namespace runevale
