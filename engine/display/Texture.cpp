/*
 * Describes pictures as frames on shared pages, and makes new ones from bitmaps, as rounded
 * rectangles or as brightened copies. Frames are kept in pixels, and the scale turns them into
 * points when they are read. A brightened copy is drawn by the GPU onto a page of its own and
 * stays with the texture it came from.
 */
#include "engine/display/Texture.h"

#include "engine/display/TexturePage.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Texture::Frame wholePage(const TexturePage& page) {
    const Size size{double(page.width()), double(page.height())};
    return {{0, 0, size.width, size.height}, {}, size, {}};
}

std::uint8_t toChannel(double share) {
    // Shares outside 0 to 1 are held at the ends; 0.5 becomes 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(share, 0.0, 1.0) * 255));
}

} // namespace

// The page is copied rather than moved into the other constructor, because wholePage reads it in
// the same call.
Texture::Texture(std::shared_ptr<TexturePage> page, double scale, std::string name)
    : Texture(page, scale, wholePage(*page), std::move(name)) {}

Texture::Texture(std::shared_ptr<TexturePage> page, double scale, const Frame& frame, std::string name)
    : mPage(std::move(page)), mScale(scale), mFrame(frame), mName(std::move(name)) {}

Ref<Texture> Texture::fromBitmap(Bitmap bitmap, double scale) {
    return make<Texture>(std::make_shared<TexturePage>(std::move(bitmap)), scale);
}

Ref<Texture> Texture::roundedRectangle(Size size, double radius, Color color, double scale) {
    Bitmap bitmap{int(std::ceil(size.width * scale)), int(std::ceil(size.height * scale)), {}};
    const double corner = radius * scale;
    const auto pastStraightPart = [corner](int pixel, int side) {
        // How far the pixel's centre lies beyond the straight part of a side. With 20 pixels and a
        // corner of 5, pixel 0 gives 4.5 and pixel 10 gives 0.
        return std::max(0.0, std::abs(pixel + 0.5 - side / 2.0) - (side / 2.0 - corner));
    };
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const double distance = std::hypot(pastStraightPart(x, bitmap.width), pastStraightPart(y, bitmap.height));
            // Alpha fades over one pixel around the arc: a distance equal to the corner gives one
            // half. Distance 0 is set to solid, since a corner of 0 would otherwise make it half
            // clear.
            bitmap.pixels.insert(bitmap.pixels.end(),
                                 {std::uint8_t(color >> 16), std::uint8_t(color >> 8), std::uint8_t(color),
                                  toChannel(distance > 0 ? corner + 0.5 - distance : 1)});
        }
    }
    return fromBitmap(std::move(bitmap), scale);
}

Rect Texture::paintedArea() const {
    return {mFrame.offset.x / mScale, mFrame.offset.y / mScale, mFrame.region.width / mScale,
            mFrame.region.height / mScale};
}

const Texture& Texture::brightened(double amount) const {
    if (mFrame.region.isEmpty()) {
        return *this;
    }
    // Only the latest copy is kept. Another amount replaces it, so a caller that needs the earlier
    // one for longer must hold its own Ref.
    if (mBrightened && mBrightenedBy == amount) {
        return *mBrightened;
    }
    const std::shared_ptr<Gpu> gpu = Gpu::current();
    const Rect& region = mFrame.region;
    const SDL_Rect source{int(region.x), int(region.y), int(std::ceil(region.width)), int(std::ceil(region.height))};
    Gpu::TextureHandle copy = gpu->createTexture(source.w, source.h, true);
    gpu->drawInto(copy.get(), [&] {
        Gpu::setBlend(mPage->texture(), Gpu::Blend::None);
        SDL_RenderCopy(gpu->renderer(), mPage->texture(), &source, nullptr);
        gpu->setDrawBlend(Gpu::Blend::AddWhereCovered);
        SDL_SetRenderDrawColor(gpu->renderer(), toChannel(amount), toChannel(amount), toChannel(amount), 0);
        SDL_RenderFillRect(gpu->renderer(), nullptr);
    });
    Frame frame = mFrame;
    // The copy has a page to itself, so its region starts at 0. Offset, full size and pivot stay,
    // which makes it line up with the original.
    frame.region.x = frame.region.y = 0;
    mBrightened = make<Texture>(std::make_shared<TexturePage>(gpu, std::move(copy), source.w, source.h), mScale, frame);
    mBrightened->setMarks(mMarks);
    mBrightenedBy = amount;
    return *mBrightened;
}

} // namespace engine
