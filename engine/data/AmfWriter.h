#pragma once

#include "engine/data/AmfValue.h"

namespace engine {

/// Appends `value` as one AMF 3 value with fresh reference tables. An integer beyond 29 bits is written as a double.
void appendAmf(Bytes& output, const AmfValue& value);

Bytes writeAmf(const AmfValue& value);

} // namespace engine
