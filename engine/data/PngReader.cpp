#include "engine/data/PngReader.h"

#include "engine/data/Error.h"
#include "engine/data/Png.h"

#include <algorithm>
#include <fmt/format.h>
#include <png.h>

namespace engine {
namespace {

// Deflate shrinks data by at most 1032 to 1, and a pixel takes at least one bit.
constexpr std::size_t MAX_PIXELS_PER_FILE_BYTE = 1032 * 8;

void readBytes(png_structp png, png_bytep target, std::size_t count) {
    ByteView& unread = *static_cast<ByteView*>(png_get_io_ptr(png));
    if (count > unread.size())
        png_error(png, "it is cut short");
    std::copy_n(unread.data(), count, target);
    unread = unread.subspan(count);
}

void noteFailure(png_structp png, const char* reason) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = reason;
    png_longjmp(png, 1);
}

} // namespace

PngReader::Library::~Library() {
    png_destroy_read_struct(&png, &info, nullptr);
}

// The library reports a failure by jumping back here, so a step must hold nothing that needs destroying.
template <class Step>
void PngReader::attempt(Step step) {
    if (setjmp(png_jmpbuf(mLibrary.png)))
        throw Error(fmt::format("{} is damaged: {}", mName, mFailure));
    step(mLibrary.png, mLibrary.info);
}

PngReader::PngReader(ByteView file, std::string name) : mUnread(file), mName(std::move(name)) {
    mLibrary.png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, &mFailure, noteFailure, [](png_structp, const char*) {});
    mLibrary.info = png_create_info_struct(mLibrary.png);
    if (!mLibrary.info)
        throw std::bad_alloc();
    attempt([&](png_structp png, png_infop info) {
        png_set_read_fn(png, &mUnread, readBytes);
        png_set_user_limits(png, MAX_PNG_SIDE, MAX_PNG_SIDE);
        // Each chunk has a checksum of its own, and the second one over the pixels costs a third of the time.
        png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
        png_read_info(png, info);
        mWidth = static_cast<int>(png_get_image_width(png, info));
        mRowsLeft = mHeight = static_cast<int>(png_get_image_height(png, info));
        if (std::size_t(mWidth) * std::size_t(mHeight) > file.size() * MAX_PIXELS_PER_FILE_BYTE)
            png_error(png, "it claims more pixels than it can hold");
        if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE)
            png_error(png, "it is interlaced");
        png_set_expand(png);
        png_set_strip_16(png);
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
        png_read_update_info(png, info);
    });
}

Bytes PngReader::readRows(int count) {
    const std::size_t pitch = std::size_t(mWidth) * 4;
    count = std::min(count, mRowsLeft);
    mRowsLeft -= count;
    Bytes rows(pitch * std::size_t(count));
    attempt([&](png_structp png, png_infop) {
        for (std::size_t start = 0; start < rows.size(); start += pitch)
            png_read_row(png, rows.data() + start, nullptr);
        if (mRowsLeft == 0 && count > 0)
            png_read_end(png, nullptr);
    });
    return rows;
}

} // namespace engine
