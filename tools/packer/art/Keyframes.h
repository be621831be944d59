#pragma once

#include "tools/packer/core/Place.h"

#include <map>
#include <optional>

namespace packer {

/// How far one element is moved from where it was drawn.
struct Movement {
    double x = 0;
    double y = 0;
    double rotate = 0;
    double skew = 0;
    double scale = 1;
    double scaleX = 1;
    double scaleY = 1;
    std::optional<double> opacity;

    /// The SVG transform about the given pivot.
    std::string transform(double pivotX, double pivotY) const;
};

/// The movements of one frame, by element id.
using Pose = std::map<std::string, Movement, std::less<>>;

/// The pose of each frame of an animation, from the tracks written inside its <animation> element.
std::vector<Pose> posesOf(std::string_view tracks, int frameCount, bool loop, const Place& place);

} // namespace packer
