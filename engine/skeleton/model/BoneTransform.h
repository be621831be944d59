#pragma once

namespace engine {

/// Where a bone stands: scaled, then turned clockwise by `rotation` degrees, then moved.
///
/// Joining transforms never shears, so a picture can always take one over as its position, rotation and scale.
struct BoneTransform {
    double x = 0;
    double y = 0;
    double rotation = 0;
    double scaleX = 1;
    double scaleY = 1;

    double radians() const;

    /// `child`, which is given in this transform's space, in the space that this transform is given in.
    BoneTransform place(const BoneTransform& child) const;

    /// This transform moved, turned and scaled further by `offset`, each along its own axis.
    BoneTransform shifted(const BoneTransform& offset) const;

    static BoneTransform blend(const BoneTransform& from, const BoneTransform& to, double ratio);

    bool operator==(const BoneTransform&) const = default;
};

} // namespace engine
