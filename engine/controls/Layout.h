#pragma once

#include "engine/core/Geometry.h"

namespace engine {

class Sprite;

/// A way of placing a sprite's visible children one after the other, each by its own `width` and `height`.
struct Layout {
    enum class Flow {
        /// Children stay where they were put.
        Free,
        Column,
        Row,
        /// Cells the size of the largest child, in rows as long as the width allows; the grid is centred in the width.
        TiledRows,
    };

    Flow flow = Flow::Free;
    double gapX = 0;
    double gapY = 0;
    /// The margin above the first and below the last child.
    double paddingY = 0;

    /// Places the children in the given width, and gives the size that they take up.
    Size arrange(Sprite& container, double width) const;
};

} // namespace engine
