#pragma once

#include "game/ui/screens/mainMenu/ScreenListBase.h"

namespace runevale {

/// The people who supported the game, the most generous first.
class ScreenStatsSupporters : public ScreenListBase {
protected:
    const char* backgroundTileName() const override { return "bg_tile_menus_4"; }
    void fillList(List& list) override;
};

} // namespace runevale
