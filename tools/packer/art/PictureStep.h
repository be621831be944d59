#pragma once

#include "tools/packer/Settings.h"
#include "tools/packer/core/Pack.h"

namespace packer {

/// Adds the atlases, the loose pictures and the window icon.
void packPictures(const Settings& settings, Pack& pack);

} // namespace packer
