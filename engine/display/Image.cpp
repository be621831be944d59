#include "engine/display/Image.h"

#include "engine/display/Painter.h"

#include <cmath>

namespace engine {

Image::Image(Texture* texture) : Quad(0, 0), mTexture(texture) {
    readjustSize();
}

void Image::setTexture(Texture* texture) {
    if (!texture) {
        throwNullReference();
    }
    mTexture = texture;
}

void Image::readjustSize() {
    mSize = {mTexture->width(), mTexture->height()};
}

void Image::paint(Painter& painter, const Matrix& matrix, double alpha) {
    Matrix placed = matrix;
    // At any other size the pixels cannot line up, and rounding would only open seams between neighbours.
    if (mSmoothing == Smoothing::None && matrix.a == mTexture->scale() && matrix.d == mTexture->scale()) {
        placed.tx = std::round(matrix.tx);
        placed.ty = std::round(matrix.ty);
    }
    const Texture& texture = mBrightness > 0 ? mTexture->brightened(mBrightness) : *mTexture;
    painter.draw(placed, {0, 0, mSize.width, mSize.height}, texture, mColors, alpha);
}

} // namespace engine
