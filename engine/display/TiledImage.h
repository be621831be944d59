#pragma once

#include "engine/display/Image.h"

namespace engine {

/// A rectangle filled with repeats of one texture, which can be scrolled under it.
class TiledImage : public Image {
public:
    TiledImage(Texture* texture, double width, double height);

    /// Where the top left corner of one tile lies, in points. Any value will do.
    Point tileOffset() const { return mOffset; }
    void setTileOffset(Point offset) { mOffset = offset; }

    void setWidth(double width) override { resizeWidth(width); }
    void setHeight(double height) override { resizeHeight(height); }

    void paint(Painter& painter, const Matrix& matrix, double alpha) override;

private:
    Point mOffset;
};

} // namespace engine
