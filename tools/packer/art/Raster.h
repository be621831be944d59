#pragma once

#include "engine/data/Bitmap.h"
#include "tools/packer/core/Place.h"

namespace packer {

/// The pixels kept of a picture, and where they lie within its whole box.
struct Raster {
    engine::Bitmap bitmap;
    int offsetX = 0;
    int offsetY = 0;

    /// Cuts the transparent margins down to one pixel, which keeps edges soft under bilinear sampling.
    static Raster trimmed(const engine::Bitmap& whole);

    /// The form kept in the cache; equal pixels give equal bytes.
    std::string serialise() const;
    static Raster deserialise(std::string_view bytes);
};

/// Renders an SVG document to a box whose sides in pixels may be fractional. The bitmap's sides are rounded up.
engine::Bitmap renderSvg(const std::string& svg, double width, double height, const Place& place);

} // namespace packer
