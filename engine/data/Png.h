#pragma once

#include "engine/data/Bitmap.h"

#include <string>

namespace engine {

inline constexpr int MAX_PNG_SIDE = 8192;

/// Safe on any thread. Throws an Error naming `name` when the file is damaged or a side exceeds MAX_PNG_SIDE.
Bitmap decodePng(ByteView file, const std::string& name);

/// Safe on any thread.
Bytes encodePng(const Bitmap& bitmap);

} // namespace engine
