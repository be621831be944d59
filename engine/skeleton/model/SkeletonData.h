#pragma once

#include "engine/skeleton/model/BoneTransform.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class XmlDocument;

/// How the way from the key before leads into a key.
enum class KeyEase { Linear, In, Out, InOut };

struct BoneData {
    std::string name;
    std::optional<std::size_t> parent;
    BoneTransform rest;

    /// A limb, drawn `length` long down its y axis, turns and stretches until it touches the bone it reaches for.
    std::optional<std::size_t> reach;
    double length = 0;
};

struct SlotData {
    std::size_t bone = 0;
    /// Every picture the slot can show, its resting one first. An empty name shows nothing.
    std::vector<std::string> pictures;
};

struct BoneKey {
    double time = 0;
    KeyEase ease = KeyEase::InOut;
    BoneTransform offset;
};

struct BoneTrack {
    std::size_t bone = 0;
    /// Seconds by which the bone trails its keys, as tails and ears do.
    double lag = 0;
    std::vector<BoneKey> keys;
};

struct PictureKey {
    double time = 0;
    std::size_t picture = 0;
};

struct PictureTrack {
    std::size_t slot = 0;
    std::vector<PictureKey> keys;
};

struct AnimationData {
    std::string name;
    double duration = 0;
    bool loops = false;
    /// Seconds over which the pose that stood before fades into this animation.
    double fade = 0;
    std::vector<BoneTrack> boneTracks;
    std::vector<PictureTrack> pictureTracks;
};

/// A skeleton file, checked and read. Times are seconds, angles degrees, and keys are offsets from the resting pose:
///
///     <skeleton>
///       <bone name="body" y="-20"/>                             parents before their children
///       <bone name="hand" parent="body" x="9" rotation="15"/>
///       <bone name="arm" parent="body" reach="hand" length="9"/>
///       <slot bone="hand" picture="fist"/>                      at most one for a bone, back to front
///       <animation name="wave" duration="0.5" loop="false" fade="0.1">
///         <move bone="hand" lag="0"><key time="0"/><key time="0.5" ease="out" y="-8" scaleX="1.1"/></move>
///         <show bone="hand"><key time="0.2" picture="palm"/></show>
///       </animation>
///     </skeleton>
class SkeletonData {
public:
    /// Throws an Error naming the file when it is malformed.
    explicit SkeletonData(const XmlDocument& document);

    const std::vector<BoneData>& bones() const { return mBones; }
    const std::vector<SlotData>& slots() const { return mSlots; }
    const std::vector<AnimationData>& animations() const { return mAnimations; }

    /// These two throw an Error naming the file when it has nothing of that name.
    const AnimationData& animation(std::string_view name) const;
    std::size_t slotOfBone(std::string_view boneName) const;

private:
    class Reader;

    std::string mFileName;
    std::vector<BoneData> mBones;
    std::vector<SlotData> mSlots;
    std::vector<AnimationData> mAnimations;
};

} // namespace engine
