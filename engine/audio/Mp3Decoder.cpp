/*
 * Lets mpg123 pull an MP3 out of memory through two callbacks that move `mPosition` within
 * `mFile`. The constructor fixes the output format and opens the handle, after which `read`
 * continues from wherever the last call ended. `measure` scans the whole file, while `rewind` goes
 * back to the first sample.
 */
#include "engine/audio/Mp3Decoder.h"

#include <algorithm>
#include <cstdio>
#include <mpg123.h>

namespace engine {

Mp3Decoder::Mp3Decoder(ByteView file) : mFile(file), mHandle(mpg123_new(nullptr, nullptr), &mpg123_delete) {
    const auto readBytes = [](void* self, void* buffer, std::size_t wanted) {
        auto& decoder = *static_cast<Mp3Decoder*>(self);
        // Capped at what is left, so at the end it gives 0 bytes, which mpg123 takes as the end of
        // the file.
        const std::size_t count = std::min(wanted, decoder.mFile.size() - decoder.mPosition);
        std::copy_n(decoder.mFile.data() + decoder.mPosition, count, static_cast<std::uint8_t*>(buffer));
        decoder.mPosition += count;
        return static_cast<ssize_t>(count);
    };
    const auto seek = [](void* self, off_t offset, int origin) -> off_t {
        auto& decoder = *static_cast<Mp3Decoder*>(self);
        const auto size = static_cast<off_t>(decoder.mFile.size());
        offset += origin == SEEK_END ? size : origin == SEEK_CUR ? static_cast<off_t>(decoder.mPosition) : 0;
        // An offset equal to the size is allowed, since seeking to the end is an ordinary request.
        if (offset < 0 || offset > size) {
            return -1;
        }
        decoder.mPosition = static_cast<std::size_t>(offset);
        return offset;
    };
    mpg123_handle* handle = mHandle.get();
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET | MPG123_FORCE_STEREO, 0);
    mpg123_format_none(handle);
    mpg123_format(handle, SAMPLE_RATE, MPG123_STEREO, MPG123_ENC_SIGNED_16);
    mpg123_replace_reader_handle(handle, readBytes, seek, nullptr);
    // The handle keeps `this` for its callbacks, so the decoder has to stay at its address.
    mpg123_open_handle(handle, this);
}

double Mp3Decoder::measure() {
    // Has to come before the scan, which replaces the announced length by the counted one. If
    // 441000 samples are announced, 441000 found give 10 seconds, but 220500 fall below the 98
    // percent and give 0.
    const off_t announced = mpg123_length(mHandle.get());
    const off_t found = mpg123_scan(mHandle.get()) == MPG123_OK ? mpg123_length(mHandle.get()) : 0;
    // A file without a length header announces only an estimate.
    constexpr double LEAST_SHARE_FOUND = 0.98;
    return found > 0 && double(found) >= double(announced) * LEAST_SHARE_FOUND ? double(found) / SAMPLE_RATE : 0;
}

std::size_t Mp3Decoder::read(std::span<std::int16_t> samples) {
    std::size_t written = 0;
    // mpg123 interrupts reading to announce a format, often with no samples yet, so that result
    // means to ask again. Any other result ends the call with what has been written.
    for (int result = MPG123_NEW_FORMAT; result == MPG123_NEW_FORMAT;) {
        std::size_t bytes = 0;
        result = mpg123_read(mHandle.get(), samples.data() + written, samples.subspan(written).size_bytes(), &bytes);
        written += bytes / sizeof(std::int16_t);
    }
    return written;
}

void Mp3Decoder::rewind() {
    mpg123_seek(mHandle.get(), 0, SEEK_SET);
}

} // namespace engine
