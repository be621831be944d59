#pragma once

#include "engine/data/Bitmap.h"
#include "tools/packer/core/Place.h"

#include <cairo.h>
#include <memory>

namespace packer {

/// A transparent cairo surface with its drawing context.
class Canvas {
public:
    Canvas(int width, int height);

    cairo_t* context() const { return mContext.get(); }

    /// Draws a self-contained SVG document over the given rectangle.
    void drawSvg(const std::string& svg, const cairo_rectangle_t& area, const Place& place);

    engine::Bitmap toBitmap() const;

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> mSurface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> mContext;
};

} // namespace packer
