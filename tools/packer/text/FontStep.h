#pragma once

#include "tools/packer/Settings.h"
#include "tools/packer/core/Pack.h"
#include "tools/packer/core/Place.h"

namespace packer {

/// Adds the three bitmap fonts at every density.
void packFonts(const Settings& settings, Pack& pack);

/// Fails at `place` if the fonts lack a character of `text`.
void requireGlyphs(std::string_view text, const Place& place);

} // namespace packer
