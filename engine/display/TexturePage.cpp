/*
 * Carries a picture to a GPU texture in strips. Decoding puts premultiplied strips into a queue,
 * and uploadNewRows() empties it into the texture from the top down, creating the texture on the
 * first call. A worker may decode while another thread uploads: the mutex guards just the queue,
 * so the texture and the row count belong to the uploading side. Strips have to arrive in picture
 * order, as each is placed right below the one before.
 */
#include "engine/display/TexturePage.h"

#include "engine/data/Error.h"
#include "engine/data/Png.h"
#include "engine/data/PngReader.h"

#include <SDL.h>
#include <cstring>
#include <utility>

namespace engine {

namespace {

// Below the picture lie a repeat of its last row, which keeps filtering away from the white, and two white rows.
constexpr int WHITE_ROWS = 2;
constexpr int EXTRA_ROWS = 1 + WHITE_ROWS;
constexpr int STRIP_BYTES = 256 * 1024;
constexpr std::size_t MAX_WAITING_STRIPS = 5;
// Making a huge texture holds up the uploads for several frames, which its decoding should not have to sit out.
constexpr int HUGE_PAGE_PIXELS = 12'000'000;
constexpr std::size_t MAX_WAITING_STRIPS_OF_HUGE_PAGE = 56;

Bytes premultiplied(Bytes pixels) {
    for (std::uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += 4) {
        const unsigned alpha = pixel[3];
        if (alpha == 0) {
            std::memset(pixel, 0, 4);
        } else if (alpha != 255) {
            // Adding 127 rounds to the nearest step: 101 at alpha 128 is (12928 + 127) / 255 = 51,
            // where plain division would give 50.
            for (int channel = 0; channel < 3; ++channel) {
                pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
            }
        }
    }
    return pixels;
}

} // namespace

TexturePage::TexturePage(Bitmap bitmap) : TexturePage(bitmap.width, bitmap.height) {
    if (mWidth <= 0 || mHeight <= 0 || bitmap.pixels.size() != std::size_t(mWidth) * std::size_t(mHeight) * 4) {
        throw Error("A texture needs at least one pixel");
    }
    addRows(std::move(bitmap.pixels));
}

// All rows count as uploaded, so texture() hands the texture out as it is. No white rows were
// added, hence there is no white spot.
TexturePage::TexturePage(std::shared_ptr<Gpu> gpu, Gpu::TextureHandle texture, int width, int height)
    : mWidth(width), mHeight(height), mUploadedRows(height), mUnitsPerPixel{1.0 / width, 1.0 / height},
      mGpu(std::move(gpu)), mTexture(std::move(texture)) {}

void TexturePage::decode(PngReader& reader, const std::stop_token& worker, std::size_t aheadBytes) {
    // An `aheadBytes` of 1 MiB allows 4 waiting strips. Anything from 1 byte up allows at least
    // one, as a limit of 0 would hold the worker until it is stopped.
    const std::size_t limit = aheadBytes > 0 ? std::max<std::size_t>(1, aheadBytes / STRIP_BYTES)
                              : mWidth * mHeight >= HUGE_PAGE_PIXELS ? MAX_WAITING_STRIPS_OF_HUGE_PAGE
                                                                     : MAX_WAITING_STRIPS;
    while (reader.rowsLeft() > 0 && !worker.stop_requested()) {
        // uploadNewRows() decodes without a token on its own thread, where waiting for strips to
        // be taken would never end.
        if (worker.stop_possible()) {
            std::unique_lock lock(mStripsMutex);
            mStripsTaken.wait(lock, worker, [&] { return mStrips.size() < limit; });
        }
        addRows(reader.readRows(STRIP_BYTES / (mWidth * 4)));
    }
}

void TexturePage::decodeLater(Bytes png, std::string name) {
    mPng = std::move(png);
    mName = std::move(name);
}

void TexturePage::addRows(Bytes rows) {
    Bytes strip = premultiplied(std::move(rows));
    const std::lock_guard lock(mStripsMutex);
    mStrips.push_back(std::move(strip));
}

std::size_t TexturePage::uploadNewRows() {
    if (const Bytes png = std::exchange(mPng, {}); !png.empty()) {
        PngReader reader(png, mName);
        decode(reader);
    }
    if (!mTexture) {
        createTexture();
    }
    // Only the swap is done under the lock, so a worker can queue more strips during the upload.
    std::unique_lock lock(mStripsMutex);
    const std::vector<Bytes> strips = std::exchange(mStrips, {});
    lock.unlock();
    mStripsTaken.notify_all();

    const std::size_t pitch = std::size_t(mWidth) * 4;
    std::size_t uploaded = 0;
    for (const Bytes& strip : strips) {
        uploaded += strip.size();
        write(mUploadedRows, strip);
        mUploadedRows += static_cast<int>(strip.size() / pitch);
        if (mUploadedRows == mHeight && mWhiteSpot) {
            write(mHeight, ByteView(strip).last(pitch));
            write(mHeight + 1, Bytes(pitch * WHITE_ROWS, 255));
        }
    }
    return uploaded;
}

void TexturePage::createTexture() {
    const int extraRows = mHeight + EXTRA_ROWS <= MAX_PNG_SIDE ? EXTRA_ROWS : 0;
    mGpu = Gpu::current();
    mTexture = mGpu->createTexture(mWidth, mHeight + extraRows, false);
    mUnitsPerPixel = {1.0 / mWidth, 1.0 / (mHeight + extraRows)};
    if (extraRows > 0) {
        // With a height of 100 the texture has 103 rows: row 100 repeats the last one, 101 and 102
        // are white, and y = 102/103 is the edge between those two, where filtering mixes white
        // with white.
        mWhiteSpot = Point{0.5, (mHeight + EXTRA_ROWS - WHITE_ROWS / 2) * mUnitsPerPixel.y};
    }
}

void TexturePage::write(int top, ByteView rows) {
    const int pitch = mWidth * 4;
    const SDL_Rect area{0, top, mWidth, static_cast<int>(rows.size()) / pitch};
    SDL_UpdateTexture(mTexture.get(), &area, rows.data(), pitch);
}

} // namespace engine
