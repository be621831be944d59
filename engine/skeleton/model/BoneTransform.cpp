/*
 * Combines bone transforms by adding rotations and multiplying scales axis by axis, so the result
 * is again a plain position, rotation and scale.
 */
#include "engine/skeleton/model/BoneTransform.h"

#include <cmath>
#include <numbers>

namespace engine {

double BoneTransform::radians() const {
    return rotation * std::numbers::pi / 180;
}

// A parent at (10, 0), turned by 90 degrees with a `scaleX` of 2, puts a child at (5, 0) on (10,
// 10).
BoneTransform BoneTransform::place(const BoneTransform& child) const {
    const double sine = std::sin(radians());
    const double cosine = std::cos(radians());
    const double right = child.x * scaleX;
    const double down = child.y * scaleY;
    return {x + right * cosine - down * sine, y + right * sine + down * cosine, rotation + child.rotation,
            scaleX * child.scaleX, scaleY * child.scaleY};
}

BoneTransform BoneTransform::shifted(const BoneTransform& offset) const {
    return {x + offset.x, y + offset.y, rotation + offset.rotation, scaleX * offset.scaleX, scaleY * offset.scaleY};
}

// Degrees are blended as plain numbers: halfway from 350 to 10 is 180, not 0.
BoneTransform BoneTransform::blend(const BoneTransform& from, const BoneTransform& to, double ratio) {
    return {std::lerp(from.x, to.x, ratio), std::lerp(from.y, to.y, ratio),
            std::lerp(from.rotation, to.rotation, ratio), std::lerp(from.scaleX, to.scaleX, ratio),
            std::lerp(from.scaleY, to.scaleY, ratio)};
}

} // namespace engine
