/*
 * Rectangle and matrix arithmetic on plain values: each function returns a new result and leaves
 * its operands alone. Degenerate input, such as an empty size or a zero determinant, gets a
 * defined result in place of a division by zero.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Empty rectangles count too: {0, 0, 0, 0} united with {10, 10, 5, 5} gives {0, 0, 15, 15}.
Rect Rect::united(const Rect& other) const {
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Rect::intersected(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    // Rectangles that lie apart would give a negative size, which is raised to 0.
    return {left, top, std::max(0.0, std::min(right(), other.right()) - left),
            std::max(0.0, std::min(bottom(), other.bottom()) - top)};
}

Rect Rect::fitted(Size content) const {
    if (content.width <= 0 || content.height <= 0) {
        return *this;
    }
    // The smaller ratio makes both sides fit: content of 100 x 50 in 200 x 200 gets scale 2, so it
    // becomes 200 x 100 and starts 50 lower.
    const double scale = std::min(width / content.width, height / content.height);
    const Size size{content.width * scale, content.height * scale};
    return {x + (width - size.width) / 2, y + (height - size.height) / 2, size.width, size.height};
}

Matrix Matrix::mapping(const Rect& from, const Rect& to) {
    const double scaleX = from.width != 0 ? to.width / from.width : 1;
    const double scaleY = from.height != 0 ? to.height / from.height : 1;
    return {scaleX, 0, 0, scaleY, to.x - from.x * scaleX, to.y - from.y * scaleY};
}

// The size is worked out apart from the position, so that moving a rectangle never rounds its size.
Rect Matrix::apply(const Rect& rect) const {
    const Point origin = apply(Point{rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    // A negative component moves the left or top edge: with a = -1 and a width of 10, the left
    // edge lies 10 before the transformed origin.
    return {origin.x + std::min(0.0, across.x) + std::min(0.0, down.x),
            origin.y + std::min(0.0, across.y) + std::min(0.0, down.y), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::inverted() const {
    const double determinant = a * d - b * c;
    if (determinant == 0) {
        return {0, 0, 0, 0, 0, 0};
    }
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

} // namespace engine
