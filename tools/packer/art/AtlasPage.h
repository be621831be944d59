#pragma once

#include "engine/data/Bitmap.h"

#include <optional>

namespace packer {

/// Many bitmaps arranged on one. Each has a margin of its own edge pixels, so that sampling never reaches a neighbour.
struct AtlasPage {
    struct Spot {
        int x = 0;
        int y = 0;
    };

    engine::Bitmap bitmap;
    /// The top-left pixel of each bitmap given. Equal bitmaps share a spot.
    std::vector<Spot> spots;

    /// Nothing if the bitmaps do not fit within `maxSide`.
    static std::optional<AtlasPage> arrange(const std::vector<const engine::Bitmap*>& bitmaps, int maxSide);
};

} // namespace packer
