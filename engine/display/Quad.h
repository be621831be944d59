#pragma once

#include "engine/display/DisplayObject.h"

#include <array>

namespace engine {

/// A plain rectangle, with a colour for each corner.
class Quad : public DisplayObject {
public:
    enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };

    Quad(double width, double height, Color color = WHITE);

    /// In the classes that show a texture the colour is a tint, multiplied into the picture.
    Color color() const { return mColors[0]; }
    void setColor(Color color) { mColors.fill(color); }
    void setCornerColor(Corner corner, Color color) { mColors[static_cast<std::size_t>(corner)] = color; }

    void setWidth(double width) override;
    void setHeight(double height) override;

    Rect transformedBounds(const Matrix& matrix) const override;
    void paint(Painter& painter, const Matrix& matrix, double alpha) override;

protected:
    /// For the classes whose size does not come from scaling: sets the own size that shows as the given one.
    void resizeWidth(double width);
    void resizeHeight(double height);

    Size mSize;
    std::array<Color, 4> mColors;
};

} // namespace engine
