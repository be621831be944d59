/*
 * Fills a rectangle with copies of a texture, going through rows and columns of tiles and clipping
 * those at the edges.
 */
#include "engine/display/TiledImage.h"

#include "engine/display/Painter.h"

#include <cmath>

namespace engine {

TiledImage::TiledImage(Texture* texture, double width, double height) : Image(texture) {
    mSize = {width, height};
}

void TiledImage::paint(Painter& painter, const Matrix& matrix, double alpha) {
    const Rect picture{0, 0, texture()->width(), texture()->height()};
    if (picture.width <= 0 || picture.height <= 0) {
        return;
    }
    // Gives an edge above -side and at most 0, whatever the offset: with a side of 100, 30 becomes
    // -70 and -30 stays, so no gap opens at the left or top.
    const auto firstEdge = [](double offset, double side) { return offset - std::ceil(offset / side) * side; };
    for (double y = firstEdge(mOffset.y, picture.height); y < mSize.height; y += picture.height) {
        for (double x = firstEdge(mOffset.x, picture.width); x < mSize.width; x += picture.width) {
            const Rect whole{x, y, picture.width, picture.height};
            const Rect shown = whole.intersected({0, 0, mSize.width, mSize.height});
            painter.drawPart(matrix, shown, *texture(), Matrix::mapping(whole, picture).apply(shown), mColors, alpha);
        }
    }
}

} // namespace engine
