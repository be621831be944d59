#pragma once

#include "tools/packer/skeleton/Choreography.h"
#include "tools/packer/skeleton/Rig.h"

namespace packer {

/// The skeleton file, as engine::SkeletonData reads it, in which `rig` plays the animations of `choreography`.
std::string writeSkeleton(const Rig& rig, const Choreography& choreography);

} // namespace packer
