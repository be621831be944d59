#pragma once

#include "engine/core/Geometry.h"

namespace engine {

class Image;
class Painter;

/// Draws a halo in the shape of `image`, for the image to be drawn over. `matrix` is that of the image's parent.
void paintGlow(Painter& painter, Image& image, const Matrix& matrix, double alpha, Color color);

} // namespace engine
