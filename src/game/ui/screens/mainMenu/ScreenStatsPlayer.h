#pragma once

#include "game/ui/screens/mainMenu/ScreenListBase.h"

namespace runevale {

/// The statistics and the best words of the slot in play.
class ScreenStatsPlayer : public ScreenListBase {
protected:
    const char* backgroundTileName() const override { return "bg_tile_menus_2"; }
    void fillList(List& list) override;
    void onDispose() override;

private:
    /// Its lines stand further apart for as long as the screen shows.
    Ref<BitmapFont> mFont;
    double mOriginalLineHeight = 0;
};

} // namespace runevale
