/*
 * Formats sixteen caller-supplied bytes as hyphenated hexadecimal, after overwriting the bits that
 * mark version and variant.
 */
#include "engine/data/Uuid.h"

#include <fmt/format.h>

namespace engine {

std::string uuidText(std::array<std::uint8_t, 16> randomBytes) {
    constexpr int VERSION_BYTE = 6;
    constexpr int VARIANT_BYTE = 8;
    randomBytes[VERSION_BYTE] = (randomBytes[VERSION_BYTE] & 0x0F) | 0x40;
    randomBytes[VARIANT_BYTE] = (randomBytes[VARIANT_BYTE] & 0x3F) | 0x80;

    std::string text;
    for (const std::uint8_t byte : randomBytes)
        text += fmt::format("{:02x}", byte);
    // The positions must ascend, since each one counts the hyphens already inserted before it.
    for (const std::size_t position : {8, 13, 18, 23})
        text.insert(position, 1, '-');
    return text;
}

} // namespace engine
