#pragma once

#include "game/ui/screens/mainMenu/ScreenListBase.h"

namespace runevale {

/// Every achievement, with the progress that the slot in play has made on it.
class ScreenStatsAchievements : public ScreenListBase {
protected:
    const char* backgroundTileName() const override { return "bg_tile_menus_3"; }
    void fillList(List& list) override;
};

} // namespace runevale
