#include "engine/display/TexturePage.h"

#include "engine/data/Error.h"
#include "engine/data/Png.h"

#include <SDL.h>
#include <cstring>

namespace engine {

namespace {

// Below the picture lie a repeat of its last row, which keeps filtering away from the white, and two white rows.
constexpr int WHITE_ROWS = 2;
constexpr int EXTRA_ROWS = 1 + WHITE_ROWS;
constexpr std::size_t PNG_WIDTH_OFFSET = 16;
constexpr std::size_t PNG_HEIGHT_OFFSET = 20;

Bytes premultiplied(Bytes pixels) {
    for (std::uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += 4) {
        const unsigned alpha = pixel[3];
        if (alpha == 0) {
            std::memset(pixel, 0, 4);
        } else if (alpha != 255) {
            for (int channel = 0; channel < 3; ++channel) {
                pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
            }
        }
    }
    return pixels;
}

int readPngSide(const Bytes& png, std::size_t offset, const std::string& name) {
    std::uint32_t side = 0;
    for (std::size_t at = offset; at < offset + 4 && offset + 4 <= png.size(); ++at) {
        side = side << 8 | png[at];
    }
    if (side == 0 || side > MAX_PNG_SIDE) {
        throw Error(name + " is not a sound PNG file");
    }
    return static_cast<int>(side);
}

} // namespace

TexturePage::TexturePage(Bitmap bitmap)
    : mWidth(bitmap.width), mHeight(bitmap.height), mPixels(premultiplied(std::move(bitmap.pixels))) {
    if (mWidth <= 0 || mHeight <= 0 || mPixels.size() != std::size_t(mWidth) * std::size_t(mHeight) * 4) {
        throw Error("A texture needs at least one pixel");
    }
}

TexturePage::TexturePage(std::shared_ptr<Gpu> gpu, Gpu::TextureHandle texture, int width, int height)
    : mWidth(width), mHeight(height), mUnitsPerPixel{1.0 / width, 1.0 / height}, mGpu(std::move(gpu)),
      mTexture(std::move(texture)) {}

TexturePage::TexturePage(Bytes png, std::string name)
    : mWidth(readPngSide(png, PNG_WIDTH_OFFSET, name)), mHeight(readPngSide(png, PNG_HEIGHT_OFFSET, name)),
      mPng(std::move(png)), mName(std::move(name)) {}

SDL_Texture* TexturePage::upload() {
    if (mPixels.empty()) {
        mPixels = premultiplied(decodePng(mPng, mName).pixels);
        mPng = Bytes();
    }
    const int extraRows = mHeight + EXTRA_ROWS <= MAX_PNG_SIDE ? EXTRA_ROWS : 0;
    mGpu = Gpu::current();
    mTexture = mGpu->createTexture(mWidth, mHeight + extraRows, false);
    mUnitsPerPixel = {1.0 / mWidth, 1.0 / (mHeight + extraRows)};

    const int pitch = mWidth * 4;
    const auto write = [&](int top, int rows, const std::uint8_t* pixels) {
        const SDL_Rect area{0, top, mWidth, rows};
        SDL_UpdateTexture(mTexture.get(), &area, pixels, pitch);
    };
    write(0, mHeight, mPixels.data());
    if (extraRows > 0) {
        write(mHeight, 1, mPixels.data() + mPixels.size() - pitch);
        write(mHeight + 1, WHITE_ROWS, Bytes(static_cast<std::size_t>(pitch * WHITE_ROWS), 255).data());
        mWhiteSpot = Point{0.5, (mHeight + EXTRA_ROWS - WHITE_ROWS / 2) * mUnitsPerPixel.y};
    }
    mPixels = Bytes();
    return mTexture.get();
}

} // namespace engine
