/*
 * Wraps a cairo image surface onto which librsvg renders SVG text, and converts the result to
 * straight RGBA bytes. Drawings add up on the one surface until toBitmap copies it out.
 */
#include "tools/packer/art/Canvas.h"

#include "engine/data/Error.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

namespace packer {

Canvas::Canvas(int width, int height)
    : mSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      mContext(cairo_create(mSurface.get()), cairo_destroy) {
    // Cairo reports failure through a status, not a null pointer, and a context made on a failed
    // surface carries the error on. One check therefore covers both.
    if (cairo_status(context()) != CAIRO_STATUS_SUCCESS)
        throw engine::Error(fmt::format("cannot make a picture of {} x {} pixels", width, height));
}

void Canvas::drawSvg(const std::string& svg, const cairo_rectangle_t& area, const Place& place) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    if (handle) {
        const RsvgRectangle viewport{area.x, area.y, area.width, area.height};
        rsvg_handle_render_document(handle.get(), context(), &viewport, &error);
    }
    // Parsing and rendering share this error. Its message is copied because the GError is freed
    // before the fault is raised.
    if (error) {
        const std::string reason = error->message;
        g_error_free(error);
        place.fail(reason);
    }
}

engine::Bitmap Canvas::toBitmap() const {
    cairo_surface_flush(mSurface.get());
    engine::Bitmap bitmap{cairo_image_surface_get_width(mSurface.get()),
                          cairo_image_surface_get_height(mSurface.get())};
    const std::size_t count = std::size_t(bitmap.width) * bitmap.height;
    bitmap.pixels.resize(count * 4);
    // ARGB32 pixels are native 32-bit words with alpha on top and colours multiplied by it. Rows
    // are exactly four bytes per pixel, so one index runs through the image.
    const auto* premultiplied = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(mSurface.get()));
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t alpha = premultiplied[i] >> 24;
        if (alpha == 0)
            continue;
        for (int channel = 0; channel < 3; ++channel) {
            const std::uint32_t value = (premultiplied[i] >> (16 - 8 * channel)) & 0xff;
            // Undoes the multiplication, rounding to nearest: 64 at alpha 128 gives (16320 + 64) /
            // 128 = 128.
            bitmap.pixels[i * 4 + channel] = alpha == 255 ? value : std::min(255u, (value * 255 + alpha / 2) / alpha);
        }
        bitmap.pixels[i * 4 + 3] = alpha;
    }
    return bitmap;
}

} // namespace packer
