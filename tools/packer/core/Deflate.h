#pragma once

#include "engine/data/Bitmap.h"

#include <string>
#include <string_view>

namespace packer {

// Compression through libdeflate, which is several times faster than zlib on atlas-sized buffers.

enum class Effort { Fastest = 1, Balanced = 6, Smallest = 9 };

/// A zlib stream (RFC 1950).
std::string deflate(std::string_view data, Effort effort);

/// Fills `out`, which must have exactly the size of the original.
void inflate(std::string_view stream, engine::Bytes& out);

std::string toPng(const engine::Bitmap& bitmap);

} // namespace packer
