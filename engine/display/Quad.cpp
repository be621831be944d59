/*
 * Draws and measures a rectangle whose corner colours go to the painter with it. Setting the width
 * or height of a side that is zero changes the own size; otherwise the base class takes the value.
 */
#include "engine/display/Quad.h"

#include "engine/display/Painter.h"

#include <cmath>

namespace engine {

Quad::Quad(double width, double height, Color color) : mSize{width, height}, mColors{color, color, color, color} {}

Rect Quad::transformedBounds(const Matrix& matrix) const {
    return matrix.apply(Rect{0, 0, mSize.width, mSize.height});
}

void Quad::paint(Painter& painter, const Matrix& matrix, double alpha) {
    painter.fill(matrix, {0, 0, mSize.width, mSize.height}, mColors, alpha);
}

void Quad::setWidth(double width) {
    // A quad without width has nothing to scale.
    mSize.width == 0 ? resizeWidth(width) : DisplayObject::setWidth(width);
}

void Quad::setHeight(double height) {
    mSize.height == 0 ? resizeHeight(height) : DisplayObject::setHeight(height);
}

void Quad::resizeWidth(double width) {
    // At a scale of -2, a width of 100 gives an own width of 50.
    mSize.width = scaleX() != 0 ? width / std::abs(scaleX()) : width;
}

void Quad::resizeHeight(double height) {
    mSize.height = scaleY() != 0 ? height / std::abs(scaleY()) : height;
}

} // namespace engine
