#pragma once

#include "engine/data/AmfValue.h"

#include <cstddef>
#include <string>

namespace engine {

/// Reads AMF 3 values one after the other, each with fresh reference tables. The input is not trusted: whatever is
/// cut short, malformed, too deep or too large throws an Error naming `name`.
///
/// Kinds that AmfValue lacks arrive as their nearest kin: a date as its milliseconds, XML as text, other vectors as
/// arrays, a dictionary as an array of key, value, key, value. A container that holds itself holds null instead.
class AmfReader {
public:
    /// `bytes` must outlive the reader.
    AmfReader(ByteView bytes, std::string name) : mRest(bytes), mName(std::move(name)) {}

    AmfValue read();
    bool atEnd() const { return mRest.empty(); }

private:
    ByteView mRest;
    std::string mName;
};

/// The first value of `bytes`.
AmfValue readAmf(ByteView bytes, const std::string& name);

} // namespace engine
