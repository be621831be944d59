#pragma once

#include "tools/packer/art/ArtLibrary.h"

namespace packer {

/// A frame as a standard, self-contained SVG document. It holds only the definitions, style rules and other pictures
/// that the frame uses, so it changes only when the frame's pixels may.
std::string composeSvg(const Frame& frame, const ArtLibrary& library);

} // namespace packer
