#pragma once

#include "engine/display/Gpu.h"

#include <optional>

namespace engine {

/// The pixels of one picture file. They move to the GPU when first needed and are then dropped from memory.
class TexturePage {
public:
    /// Pages can be made on any thread.
    explicit TexturePage(Bitmap bitmap);
    /// Takes over what has been drawn into a texture.
    TexturePage(std::shared_ptr<Gpu> gpu, Gpu::TextureHandle texture, int width, int height);
    /// Reads only the size now, and decodes at the upload.
    TexturePage(Bytes png, std::string name);

    int width() const { return mWidth; }
    int height() const { return mHeight; }

    /// Uploads if that has not happened yet.
    SDL_Texture* texture() { return mTexture ? mTexture.get() : upload(); }
    /// From pixels to texture coordinates; valid after the upload.
    Point unitsPerPixel() const { return mUnitsPerPixel; }
    /// The texture coordinates of a white spot, which lets plain quads share this page's draw call.
    const std::optional<Point>& whiteSpot() const { return mWhiteSpot; }

private:
    SDL_Texture* upload();

    int mWidth = 0;
    int mHeight = 0;
    Bytes mPixels;
    Bytes mPng;
    std::string mName;
    Point mUnitsPerPixel;
    std::optional<Point> mWhiteSpot;
    std::shared_ptr<Gpu> mGpu;
    Gpu::TextureHandle mTexture;
};

} // namespace engine
