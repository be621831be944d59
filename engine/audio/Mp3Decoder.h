#pragma once

#include "engine/data/Bytes.h"

#include <memory>

struct mpg123_handle_struct;

namespace engine {

/// Reads an MP3 file in memory as stereo samples, without the padding that its encoder put at both ends.
class Mp3Decoder {
public:
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr int CHANNELS = 2;

    /// `file` must outlive the decoder.
    explicit Mp3Decoder(ByteView file);
    Mp3Decoder(const Mp3Decoder&) = delete;
    Mp3Decoder& operator=(const Mp3Decoder&) = delete;

    /// The length in seconds; 0 when the file is damaged.
    double measure();
    /// Returns the number of samples written, which falls short only at the end.
    std::size_t read(std::span<std::int16_t> samples);
    void rewind();

private:
    ByteView mFile;
    std::size_t mPosition = 0;
    std::unique_ptr<mpg123_handle_struct, void (*)(mpg123_handle_struct*)> mHandle;
};

} // namespace engine
