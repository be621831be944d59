#pragma once

#include "Common.h"
#include "engine/core/Object.h"
#include "game/scenes/game/InGameRenderLayer.h"

#include <array>

namespace runevale {

/// The layers of the battle scene and which of them show. A dialog clears the table for as long as it is open, but the
/// battle runs on beneath it, so what the battle wants shown is kept apart and holds again afterwards.
class BattleLayers {
public:
    void addTo(Sprite& scene);
    Sprite* get(InGameRenderLayer layer) const { return mLayers.at(indexOf(layer)); }

    /// Puts an encounter's layer in the place of the board, or the board back.
    void showEncounter(InGameRenderLayer layer, bool show);
    /// Leaves only the strip and a bare background, for the results.
    void hideBoardAndHud();

    void clearForDialog(bool alsoHud);
    void restoreAfterDialog();

private:
    static constexpr std::size_t COUNT = static_cast<std::size_t>(InGameRenderLayer::NUM_LAYERS);
    static std::size_t indexOf(InGameRenderLayer layer) { return static_cast<std::size_t>(layer); }

    void want(InGameRenderLayer layer, bool visible) { mWanted.at(indexOf(layer)) = visible; }
    void wantBoard(bool visible);
    void apply();

    std::array<Ref<Sprite>, COUNT> mLayers;
    std::array<bool, COUNT> mWanted{};
    bool mClearedForDialog = false;
    bool mDialogHidesHud = false;
};

} // namespace runevale
