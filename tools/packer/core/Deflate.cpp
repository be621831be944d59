/*
 * Wraps libdeflate for zlib streams and builds PNG files on top of it. toPng filters the rows,
 * compresses them with deflate and frames the result in chunks; inflate is the way back for bare
 * streams, not for PNG files. The functions share no state, and each call allocates its own
 * compressor or decompressor.
 */
#include "tools/packer/core/Deflate.h"

#include "engine/data/Error.h"

#include <libdeflate.h>
#include <memory>

namespace packer {
namespace {

// The highest byte comes first, as PNG wants: 300 becomes 0, 0, 1, 44. Only the low 32 bits are
// kept.
std::string bigEndian(std::size_t value) {
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

// The length counts the data alone, while the checksum covers the type as well, so even the empty
// IEND chunk has a checksum to compute.
std::string pngChunk(std::string_view type, const std::string& data) {
    const std::string body = std::string(type) + data;
    return bigEndian(data.size()) + body + bigEndian(libdeflate_crc32(0, body.data(), body.size()));
}

/// Every row as its difference from the row above: it suits vertical gradients and is the quickest filter to undo.
std::string filterRows(const engine::Bitmap& bitmap) {
    constexpr char FILTER_UP = 2;
    const std::size_t stride = std::size_t(bitmap.width) * 4;
    const engine::Bytes blankRow(stride);
    // Each row has one extra byte in front that names its filter. Filling the whole buffer with
    // that value sets them all, and the loop below overwrites only what follows: a width of 2
    // gives 8 bytes of pixels in a row of 9.
    std::string rows((stride + 1) * bitmap.height, FILTER_UP);
    for (int y = 0; y < bitmap.height; ++y) {
        const std::uint8_t* row = &bitmap.pixels[y * stride];
        const std::uint8_t* above = y > 0 ? row - stride : blankRow.data();
        char* out = &rows[y * (stride + 1) + 1];
        // Differences wrap modulo 256, so 10 below 20 is stored as 246, and adding 20 back gives
        // 10 again.
        for (std::size_t i = 0; i < stride; ++i)
            out[i] = char(row[i] - above[i]);
    }
    return rows;
}

} // namespace

std::string deflate(std::string_view data, Effort effort) {
    const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
        libdeflate_alloc_compressor(int(effort)), libdeflate_free_compressor);
    std::string stream(libdeflate_zlib_compress_bound(compressor.get(), data.size()), '\0');
    // The buffer starts at the worst-case size and is cut to the bytes really written.
    stream.resize(libdeflate_zlib_compress(compressor.get(), data.data(), data.size(), stream.data(), stream.size()));
    return stream;
}

void inflate(std::string_view stream, engine::Bytes& out) {
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> decompressor(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    // With no place to report a length, libdeflate also fails when the stream yields fewer bytes
    // than `out` holds.
    if (libdeflate_zlib_decompress(decompressor.get(), stream.data(), stream.size(), out.data(), out.size(), nullptr))
        throw engine::Error("the pack cache is damaged; delete it");
}

std::string toPng(const engine::Bitmap& bitmap) {
    const std::string eightBitRgba{8, 6, 0, 0, 0};
    return "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", bigEndian(bitmap.width) + bigEndian(bitmap.height) + eightBitRgba) +
           pngChunk("IDAT", deflate(filterRows(bitmap), Effort::Balanced)) + pngChunk("IEND", "");
}

} // namespace packer
