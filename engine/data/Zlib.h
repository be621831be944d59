#pragma once

#include "engine/data/Bytes.h"

#include <cstddef>
#include <string>

namespace engine {

inline constexpr std::size_t MAX_INFLATED_SIZE = std::size_t{64} << 20;

/// A zlib stream (RFC 1950) at the best compression.
Bytes zlibCompress(ByteView data);

/// Throws an Error naming `name` when the stream is cut or damaged, or holds more than `maxSize` bytes.
Bytes zlibDecompress(ByteView stream, const std::string& name, std::size_t maxSize = MAX_INFLATED_SIZE);

} // namespace engine
