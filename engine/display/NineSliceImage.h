#pragma once

#include "engine/display/Image.h"

namespace engine {

/// A frame of any size: the corners keep their size while the edges and the middle stretch.
class NineSliceImage : public Image {
public:
    /// The widths of the borders that do not stretch, in points. They shrink when the frame is too small for them.
    struct Borders {
        double left = 0, top = 0, right = 0, bottom = 0;
    };

    NineSliceImage(Texture* texture, Borders borders);
    NineSliceImage(Texture* texture, Borders borders, double width, double height);

    void setBorders(Borders borders) { mBorders = borders; }
    void setWidth(double width) override { resizeWidth(width); }
    void setHeight(double height) override { resizeHeight(height); }

    void paint(Painter& painter, const Matrix& matrix, double alpha) override;

private:
    Borders mBorders;
};

} // namespace engine
