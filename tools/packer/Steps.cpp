#include "tools/packer/Steps.h"

#include "tools/packer/art/PictureStep.h"
#include "tools/packer/core/Parallel.h"
#include "tools/packer/skeleton/SkeletonStep.h"

namespace packer {
namespace {

constexpr void (*STEPS[])(const Settings&, Pack&) = {
    packPictures,
    packSkeletons,
};

} // namespace

void packEverything(const Settings& settings, Pack& pack) {
    parallelFor(std::size(STEPS), [&](std::size_t index) { STEPS[index](settings, pack); });
}

} // namespace packer
