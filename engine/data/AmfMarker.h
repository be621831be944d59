#pragma once

#include <cstdint>

namespace engine {

/// The byte that opens each AMF 3 value.
enum class AmfMarker : std::uint8_t {
    Undefined,
    Null,
    False,
    True,
    Integer,
    Double,
    String,
    XmlDocument,
    Date,
    Array,
    Object,
    Xml,
    ByteArray,
    VectorInt,
    VectorUint,
    VectorDouble,
    VectorObject,
    Dictionary,
};

/// Neither side follows containers nested deeper than this, so that no file can exhaust the stack.
inline constexpr int MAX_AMF_DEPTH = 64;

} // namespace engine
