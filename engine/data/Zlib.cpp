/*
 * Packs and unpacks zlib streams in memory. Compression reserves the worst-case size and then
 * trims it, while decompression enlarges its output as inflate fills it, until the stream ends or
 * breaks a rule.
 */
#include "engine/data/Zlib.h"

#include "engine/data/Error.h"

#include <fmt/format.h>

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace engine {
namespace {

constexpr std::size_t EXPECTED_RATIO = 4;
constexpr std::size_t SMALLEST_BUFFER = 1024;
constexpr std::size_t MAX_STEP = std::numeric_limits<uInt>::max();

[[noreturn]] void fail(const std::string& name, std::string_view reason) {
    throw Error(fmt::format("{} is damaged: {}", name, reason));
}

} // namespace

Bytes zlibCompress(ByteView data) {
    uLongf size = compressBound(data.size());
    Bytes stream(size);
    if (compress2(stream.data(), &size, data.data(), data.size(), Z_BEST_COMPRESSION) != Z_OK)
        throw Error("There is not enough memory to compress data");
    stream.resize(size);
    return stream;
}

Bytes zlibDecompress(ByteView stream, const std::string& name, std::size_t maxSize) {
    z_stream state{};
    if (inflateInit(&state) != Z_OK)
        throw Error(fmt::format("There is not enough memory to unpack {}", name));
    // Ends the inflate state on every way out, including the throws below.
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> cleanUp(&state, inflateEnd);
    state.next_in = stream.data();
    state.avail_in = static_cast<uInt>(std::min(stream.size(), MAX_STEP));

    Bytes data;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        if (state.total_out == data.size()) {
            // One byte beyond the limit tells a stream that just fits from one that does not.
            const std::size_t wanted = std::max({data.size() * 2, stream.size() * EXPECTED_RATIO, SMALLEST_BUFFER});
            // With a 100-byte stream and a maxSize of 500, wanted is 1024 and the buffer becomes
            // 501 bytes.
            data.resize(std::min(wanted - 1, maxSize) + 1);
        }
        // Set anew each round, because resize may have moved the buffer.
        state.next_out = data.data() + state.total_out;
        state.avail_out = static_cast<uInt>(std::min(data.size() - state.total_out, MAX_STEP));
        status = inflate(&state, Z_NO_FLUSH);
        // The output has room here, so when inflate makes no progress and leaves no message, the
        // input has run out.
        if (status != Z_OK && status != Z_STREAM_END)
            fail(name, state.msg ? state.msg : "its compressed data is cut short");
        if (state.total_out > maxSize)
            fail(name, "it holds too much data");
    }
    data.resize(state.total_out);
    return data;
}

} // namespace engine
