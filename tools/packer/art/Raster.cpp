/*
 * Renders SVG to bitmaps, trims them and converts them to and from their cached form. A box with
 * fractional sides gets a bitmap rounded up, whose partly covered edges are then filled from their
 * neighbours. Offsets record where a trimmed bitmap lay in the whole one.
 */
#include "tools/packer/art/Raster.h"

#include "tools/packer/art/Canvas.h"
#include "tools/packer/core/Deflate.h"

#include <array>
#include <cmath>
#include <cstring>

namespace packer {
namespace {

using Header = std::array<int, 4>;

// Keeps a side such as 10.0000000001, a product of rounding, from becoming 11 pixels.
constexpr double ROUNDING_SLACK = 1e-6;

/// A last column or row that the box covers only in part would show as a seam between tiles.
void fillPartialEdges(engine::Bitmap& bitmap, double width, double height) {
    const std::size_t stride = std::size_t(bitmap.width) * 4;
    std::uint8_t* const end = bitmap.pixels.data() + bitmap.pixels.size();
    if (bitmap.width > 1 && bitmap.width - width > ROUNDING_SLACK) {
        for (int row = 0; row < bitmap.height; ++row)
            std::memcpy(end - row * stride - 4, end - row * stride - 8, 4);
    }
    // Comes after the columns, so that the corner is copied from a pixel already filled.
    if (bitmap.height > 1 && bitmap.height - height > ROUNDING_SLACK)
        std::memcpy(end - stride, end - 2 * stride, stride);
}

} // namespace

Raster Raster::trimmed(const engine::Bitmap& whole) {
    int left = whole.width, top = whole.height, right = 0, bottom = 0;
    for (int y = 0; y < whole.height; ++y) {
        for (int x = 0; x < whole.width; ++x) {
            if (whole.pixels[(std::size_t(y) * whole.width + x) * 4 + 3] == 0)
                continue;
            // Left and top are inclusive, right and bottom exclusive. A lone visible pixel at x =
            // 5 gives 4 to 7, three columns.
            left = std::min(left, std::max(x - 1, 0));
            top = std::min(top, std::max(y - 1, 0));
            right = std::max(right, std::min(x + 2, whole.width));
            // Needs no maximum, since y only rises.
            bottom = std::min(y + 2, whole.height);
        }
    }
    // A visible pixel would have made this at least 1. An empty picture still gets one pixel.
    if (right == 0)
        return {{1, 1, engine::Bytes(4)}};
    Raster raster{{right - left, bottom - top}, left, top};
    for (int y = top; y < bottom; ++y) {
        const auto row = whole.pixels.begin() + std::ptrdiff_t(y) * whole.width * 4;
        raster.bitmap.pixels.insert(raster.bitmap.pixels.end(), row + left * 4, row + right * 4);
    }
    return raster;
}

std::string Raster::serialise() const {
    const Header header{offsetX, offsetY, bitmap.width, bitmap.height};
    return std::string(reinterpret_cast<const char*>(&header), sizeof header) +
           deflate(engine::asText(bitmap.pixels), Effort::Fastest);
}

Raster Raster::deserialise(std::string_view bytes) {
    Header header{};
    // Input shorter than the header leaves the remaining fields zero, and the clamp below keeps
    // substr from throwing.
    bytes.copy(reinterpret_cast<char*>(&header), sizeof header);
    const auto [offsetX, offsetY, width, height] = header;
    Raster raster{{width, height, engine::Bytes(std::size_t(width) * height * 4)}, offsetX, offsetY};
    inflate(bytes.substr(std::min(sizeof header, bytes.size())), raster.bitmap.pixels);
    return raster;
}

engine::Bitmap renderSvg(const std::string& svg, double width, double height, const Place& place) {
    // The canvas has whole sides, but the drawing keeps its fractional size, so the scale stays
    // exact.
    Canvas canvas(int(std::ceil(width - ROUNDING_SLACK)), int(std::ceil(height - ROUNDING_SLACK)));
    canvas.drawSvg(svg, {0, 0, width, height}, place);
    engine::Bitmap bitmap = canvas.toBitmap();
    fillPartialEdges(bitmap, width, height);
    return bitmap;
}

} // namespace packer
