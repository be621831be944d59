#pragma once

#include "engine/data/Bytes.h"

namespace engine {

/// A picture in memory: rows from the top, four bytes a pixel (red, green, blue, alpha), not premultiplied.
struct Bitmap {
    int width = 0;
    int height = 0;
    Bytes pixels;
};

} // namespace engine
