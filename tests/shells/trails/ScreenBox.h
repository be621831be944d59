#pragma once

#include <string>

namespace runevale {

/// A box on the screen, in pixels.
struct ScreenBox {
    int x = 0, y = 0, width = 0, height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool operator==(const ScreenBox&) const = default;
};

std::string describe(const ScreenBox& box);
/// Within a pixel.
bool near(const ScreenBox& a, const ScreenBox& b);

} // namespace runevale
