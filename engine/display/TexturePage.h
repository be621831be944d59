#pragma once

#include "engine/display/Gpu.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <stop_token>
#include <vector>

namespace engine {

class PngReader;

/// The pixels of one picture file. They pass through memory in strips on their way to the GPU, and stay only there.
class TexturePage {
public:
    /// A page whose pixels are still to come, from `decode` or `decodeLater`.
    TexturePage(int width, int height) : mWidth(width), mHeight(height) {}
    explicit TexturePage(Bitmap bitmap);
    /// Takes over what has been drawn into a texture.
    TexturePage(std::shared_ptr<Gpu> gpu, Gpu::TextureHandle texture, int width, int height);

    /// A worker thread gives its stop token, and then never gets more than a few strips ahead of the uploads, or
    /// `aheadBytes` where that is given.
    void decode(PngReader& reader, const std::stop_token& worker = {}, std::size_t aheadBytes = 0);
    /// Keeps the file until the page is first drawn.
    void decodeLater(Bytes png, std::string name);
    /// Gives the bytes uploaded, whose strips are freed by then.
    std::size_t uploadNewRows();

    int width() const { return mWidth; }
    int height() const { return mHeight; }

    /// Uploads whatever has not been yet.
    SDL_Texture* texture() {
        if (mUploadedRows < mHeight) {
            uploadNewRows();
        }
        return mTexture.get();
    }
    /// From pixels to texture coordinates; valid after the upload.
    Point unitsPerPixel() const { return mUnitsPerPixel; }
    /// The texture coordinates of a white spot, which lets plain quads share this page's draw call.
    const std::optional<Point>& whiteSpot() const { return mWhiteSpot; }

private:
    void addRows(Bytes rows);
    void createTexture();
    void write(int top, ByteView rows);

    int mWidth;
    int mHeight;
    int mUploadedRows = 0;
    std::mutex mStripsMutex;
    std::condition_variable_any mStripsTaken;
    std::vector<Bytes> mStrips;
    Bytes mPng;
    std::string mName;
    Point mUnitsPerPixel;
    std::optional<Point> mWhiteSpot;
    std::shared_ptr<Gpu> mGpu;
    Gpu::TextureHandle mTexture;
};

} // namespace engine
