#pragma once

#include "engine/data/Bytes.h"

#include <array>
#include <string>

namespace engine {

std::array<std::uint8_t, 32> sha256(ByteView data);

/// The digest as 64 lower-case hexadecimal digits.
std::string sha256Hex(ByteView data);

} // namespace engine
