/*
 * Computes where bones stand and which pictures show at a given time. Sampling turns the tracks
 * into one offset per bone and one picture index per slot, then places the bones. Fading changes
 * only the offsets and places the bones again, so it has to follow the sampling.
 */
#include "engine/skeleton/model/SkeletonPose.h"

#include "engine/skeleton/model/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

double eased(KeyEase ease, double ratio) {
    switch (ease) {
    case KeyEase::In: return ratio * ratio;
    case KeyEase::Out: return ratio * (2 - ratio);
    case KeyEase::InOut: return ratio * ratio * (3 - 2 * ratio);
    case KeyEase::Linear: break;
    }
    return ratio;
}

double timeWithin(const AnimationData& animation, double time) {
    // Rounding down also wraps negative times, which a lag causes: in a loop of 2 seconds, -0.5
    // becomes 1.5.
    return animation.loops ? time - std::floor(time / animation.duration) * animation.duration : time;
}

template <class Key>
auto firstKeyAfter(const std::vector<Key>& keys, double time) {
    return std::upper_bound(keys.begin(), keys.end(), time, [](double at, const Key& key) { return at < key.time; });
}

BoneTransform offsetAt(const std::vector<BoneKey>& keys, double time) {
    const auto next = firstKeyAfter(keys, time);
    if (next == keys.begin())
        return next->offset;
    const BoneKey& previous = *std::prev(next);
    if (next == keys.end())
        return previous.offset;
    // `next` lies strictly after `time` and `previous` does not, so the divisor is above 0 even
    // where keys share a time. Between y 0 at 0 and y -8 at 0.5 with ease `Out`, time 0.25 gives
    // ratio 0.5, eased 0.75 and y -6.
    const double ratio = (time - previous.time) / (next->time - previous.time);
    return BoneTransform::blend(previous.offset, next->offset, eased(next->ease, ratio));
}

// Replaces the limb's own rotation and `scaleY`. A target 3 right and 4 down is 5 away, so a limb
// of length 10 gets a `scaleY` of 0.5.
void reachFor(BoneTransform& limb, double length, const BoneTransform& target) {
    const double right = target.x - limb.x;
    const double down = target.y - limb.y;
    limb.rotation = std::atan2(-right, down) * 180 / std::numbers::pi;
    limb.scaleY = std::hypot(right, down) / length;
}

} // namespace

SkeletonPose::SkeletonPose(const SkeletonData& data)
    : mData(&data), mOffsets(data.bones().size()), mPlaced(data.bones().size()), mPictures(data.slots().size()) {
    placeBones();
}

void SkeletonPose::sample(const AnimationData& animation, double time) {
    // Without this, bones and slots that the animation has no track for would keep what the last
    // sample left.
    std::ranges::fill(mOffsets, BoneTransform{});
    std::ranges::fill(mPictures, 0);
    for (const BoneTrack& track : animation.boneTracks) {
        mOffsets[track.bone] = offsetAt(track.keys, timeWithin(animation, time - track.lag));
    }
    for (const PictureTrack& track : animation.pictureTracks) {
        const auto next = firstKeyAfter(track.keys, timeWithin(animation, time));
        // Before its first key a slot shows its resting picture, whereas a bone already holds its
        // first key's offset.
        if (next != track.keys.begin())
            mPictures[track.slot] = std::prev(next)->picture;
    }
    placeBones();
}

void SkeletonPose::fadeFrom(const SkeletonPose& earlier, double ratio) {
    for (std::size_t bone = 0; bone < mOffsets.size(); ++bone) {
        // Offsets are blended rather than placed bones, so that limbs are aimed anew and still
        // touch their targets.
        mOffsets[bone] = BoneTransform::blend(earlier.mOffsets[bone], mOffsets[bone], ratio);
    }
    placeBones();
}

const BoneTransform& SkeletonPose::transform(std::size_t slot) const {
    return mPlaced[mData->slots()[slot].bone];
}

void SkeletonPose::placeBones() {
    // One pass is enough because parents and reached bones have lower indices. Children of a limb
    // follow it as turned and stretched.
    for (std::size_t index = 0; index < mPlaced.size(); ++index) {
        const BoneData& bone = mData->bones()[index];
        const BoneTransform local = bone.rest.shifted(mOffsets[index]);
        mPlaced[index] = bone.parent ? mPlaced[*bone.parent].place(local) : local;
        if (bone.reach)
            reachFor(mPlaced[index], bone.length, mPlaced[*bone.reach]);
    }
}

} // namespace engine
