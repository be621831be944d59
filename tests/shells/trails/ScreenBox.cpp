/*
 * Words a box as text, as in "800 x 450 at (100, 100)", and compares two boxes with each number
 * allowed one pixel's difference.
 */
#include "tests/shells/trails/ScreenBox.h"

#include <cstdlib>
#include <fmt/format.h>

namespace runevale {

std::string describe(const ScreenBox& box) {
    return fmt::format("{} x {} at ({}, {})", box.width, box.height, box.x, box.y);
}

bool near(const ScreenBox& a, const ScreenBox& b) {
    return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1 && std::abs(a.width - b.width) <= 1 &&
           std::abs(a.height - b.height) <= 1;
}

} // namespace runevale
