#pragma once

#include "engine/skeleton/model/BoneTransform.h"

#include <cstddef>
#include <vector>

namespace engine {

class SkeletonData;
struct AnimationData;

/// One moment of a skeleton: where its bones stand and what its slots show. Posing it allocates nothing.
class SkeletonPose {
public:
    /// The resting pose. `data` must outlive it.
    explicit SkeletonPose(const SkeletonData& data);

    /// A loop wraps `time`; any other animation holds its last pose.
    void sample(const AnimationData& animation, double time);

    /// Keeps `ratio` of this pose and takes the rest from `earlier`. Pictures do not fade.
    void fadeFrom(const SkeletonPose& earlier, double ratio);

    /// Where the picture of a slot stands, in the skeleton's space.
    const BoneTransform& transform(std::size_t slot) const;

    /// An index into the slot's pictures.
    std::size_t picture(std::size_t slot) const { return mPictures[slot]; }

private:
    void placeBones();

    const SkeletonData* mData;
    std::vector<BoneTransform> mOffsets;
    std::vector<BoneTransform> mPlaced;
    std::vector<std::size_t> mPictures;
};

} // namespace engine
