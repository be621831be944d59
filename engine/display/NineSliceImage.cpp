/*
 * Cuts the texture and the target area into three by three cells at matching edges and draws each
 * cell stretched onto its partner. The borders measure the same on both sides, so corners keep
 * their size unless a side is too short for them.
 */
#include "engine/display/NineSliceImage.h"

#include "engine/display/Painter.h"

namespace engine {

namespace {

/// The four edges of the three slices along one side.
std::array<double, 4> edges(double length, double before, double after) {
    // A length of 30 with borders 20 and 40 halves both, giving 0, 10, 10, 30 and an empty middle.
    // Borders that sum to zero never reach the division.
    const double shrink = before + after > length ? length / (before + after) : 1;
    return {0, before * shrink, length - after * shrink, length};
}

} // namespace

NineSliceImage::NineSliceImage(Texture* texture, Borders borders) : Image(texture), mBorders(borders) {}

NineSliceImage::NineSliceImage(Texture* texture, Borders borders, double width, double height)
    : NineSliceImage(texture, borders) {
    mSize = {width, height};
}

void NineSliceImage::paint(Painter& painter, const Matrix& matrix, double alpha) {
    if (mSize.width <= 0 || mSize.height <= 0) {
        return;
    }
    const Texture& picture = brightness() > 0 ? texture()->brightened(brightness()) : *texture();
    // Borders of 10 on a texture 30 wide, shown 100 wide, cut the source at 0, 10, 20, 30 and the
    // target at 0, 10, 90, 100.
    const auto sourceX = edges(picture.width(), mBorders.left, mBorders.right);
    const auto sourceY = edges(picture.height(), mBorders.top, mBorders.bottom);
    const auto targetX = edges(mSize.width, mBorders.left, mBorders.right);
    const auto targetY = edges(mSize.height, mBorders.top, mBorders.bottom);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<double, 4>& x, const std::array<double, 4>& y) {
                return Rect{x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]};
            };
            painter.drawPart(matrix, cell(targetX, targetY), picture, cell(sourceX, sourceY), mColors, alpha);
        }
    }
}

} // namespace engine
