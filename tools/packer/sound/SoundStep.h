#pragma once

#include "tools/packer/Settings.h"
#include "tools/packer/core/Pack.h"

namespace packer {

/// Adds the music and the effects.
void packSounds(const Settings& settings, Pack& pack);

/// Renders the sounds of some source files to `folder`, and prints each one's length and levels.
void previewSounds(const std::vector<std::string>& files, const std::filesystem::path& folder);

} // namespace packer
