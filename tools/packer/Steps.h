#pragma once

#include "tools/packer/Settings.h"
#include "tools/packer/core/Pack.h"

namespace packer {

/// Adds every file of the pack. The faults of all steps are thrown together.
void packEverything(const Settings& settings, Pack& pack);

} // namespace packer
