/*
 * Converts whole pictures between PNG files and RGBA pixels in memory. Decoding asks a PngReader
 * for all its rows at once, while encoding uses libpng's simplified interface, which reports
 * failure by its result.
 */
#include "engine/data/Png.h"

#include "engine/data/Error.h"
#include "engine/data/PngReader.h"

#include <fmt/format.h>
#include <png.h>

#include <memory>

namespace engine {
namespace {

constexpr std::size_t BYTES_PER_PIXEL = 4;

} // namespace

Bitmap decodePng(ByteView file, const std::string& name) {
    PngReader reader(file, name);
    return {reader.width(), reader.height(), reader.readRows(reader.height())};
}

Bytes encodePng(const Bitmap& bitmap) {
    // The signs are checked first, because a negative side would turn into a huge unsigned number
    // in the product.
    if (bitmap.width <= 0 || bitmap.height <= 0 ||
        bitmap.pixels.size() != BYTES_PER_PIXEL * bitmap.width * bitmap.height)
        throw Error(fmt::format("Cannot write a picture of {} x {} pixels from {} bytes", bitmap.width, bitmap.height,
                                bitmap.pixels.size()));
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = bitmap.width;
    image.height = bitmap.height;
    image.format = PNG_FORMAT_RGBA;
    // Unfiltered rows suit flat-coloured drawings, and are several times quicker both to write and to read.
    image.flags = PNG_IMAGE_FLAG_FAST;

    // This is an upper bound; the write below replaces it with the size actually used, and only
    // that much is returned.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    const auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(size);
    if (!png_image_write_to_memory(&image, buffer.get(), &size, 0, bitmap.pixels.data(), 0, nullptr))
        throw Error(fmt::format("Cannot write a picture: {}", image.message));
    return Bytes(buffer.get(), buffer.get() + size);
}

} // namespace engine
