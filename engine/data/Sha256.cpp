/*
 * Hashes with OpenSSL in one call; the text form prints each digest byte as two digits, so 0x0a
 * keeps its zero.
 */
#include "engine/data/Sha256.h"

#include <fmt/format.h>
#include <openssl/sha.h>

namespace engine {

std::array<std::uint8_t, 32> sha256(ByteView data) {
    std::array<std::uint8_t, SHA256_DIGEST_LENGTH> digest{};
    SHA256(data.data(), data.size(), digest.data());
    return digest;
}

std::string sha256Hex(ByteView data) {
    std::string text;
    for (const std::uint8_t byte : sha256(data))
        text += fmt::format("{:02x}", byte);
    return text;
}

} // namespace engine
