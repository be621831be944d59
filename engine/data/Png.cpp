#include "engine/data/Png.h"

#include "engine/data/Error.h"

#include <fmt/format.h>
#include <png.h>

#include <memory>

namespace engine {
namespace {

constexpr std::size_t BYTES_PER_PIXEL = 4;

// Deflate shrinks data by at most 1032 to 1, and a pixel takes at least one bit.
constexpr std::size_t MAX_PIXELS_PER_FILE_BYTE = 1032 * 8;

png_image blankImage() {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    return image;
}

} // namespace

Bitmap decodePng(ByteView file, const std::string& name) {
    const auto damaged = [&](std::string_view reason) { return Error(fmt::format("{} is damaged: {}", name, reason)); };
    png_image image = blankImage();
    const std::unique_ptr<png_image, decltype(&png_image_free)> cleanUp(&image, png_image_free);
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size()))
        throw damaged(image.message);
    const std::size_t pixelCount = std::size_t{image.width} * image.height;
    if (image.width > MAX_PNG_SIDE || image.height > MAX_PNG_SIDE || pixelCount > file.size() * MAX_PIXELS_PER_FILE_BYTE)
        throw damaged(fmt::format("it claims to be {} x {} pixels", image.width, image.height));

    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap{static_cast<int>(image.width), static_cast<int>(image.height), Bytes(pixelCount * BYTES_PER_PIXEL)};
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr))
        throw damaged(image.message);
    return bitmap;
}

Bytes encodePng(const Bitmap& bitmap) {
    if (bitmap.width <= 0 || bitmap.height <= 0 || bitmap.pixels.size() != BYTES_PER_PIXEL * bitmap.width * bitmap.height)
        throw Error(fmt::format("Cannot write a picture of {} x {} pixels from {} bytes", bitmap.width, bitmap.height,
                                bitmap.pixels.size()));
    png_image image = blankImage();
    image.width = bitmap.width;
    image.height = bitmap.height;
    image.format = PNG_FORMAT_RGBA;
    // Unfiltered rows suit flat-coloured drawings, and are several times quicker both to write and to read.
    image.flags = PNG_IMAGE_FLAG_FAST;

    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    const auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(size);
    if (!png_image_write_to_memory(&image, buffer.get(), &size, 0, bitmap.pixels.data(), 0, nullptr))
        throw Error(fmt::format("Cannot write a picture: {}", image.message));
    return Bytes(buffer.get(), buffer.get() + size);
}

} // namespace engine
