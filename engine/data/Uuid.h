#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace engine {

/// A version 4 UUID in lower case, "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx". The caller owns the random source.
std::string uuidText(std::array<std::uint8_t, 16> randomBytes);

} // namespace engine
