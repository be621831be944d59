#pragma once

#include "engine/core/Signal.h"
#include "engine/display/Animatable.h"
#include "engine/display/Sprite.h"
#include "engine/display/Texture.h"
#include "engine/skeleton/model/SkeletonPose.h"

namespace engine {

class Image;
class TextureAtlas;

/// A skeleton on the display tree: a picture for each slot, moved by named animations while it is on a clock.
class Armature : public Sprite, public Animatable {
public:
    /// Stands in the resting pose. Throws an Error when `atlas` lacks a picture that any animation shows.
    Armature(std::shared_ptr<const SkeletonData> data, const TextureAtlas& atlas);

    /// Carries the name of an animation that has reached its end, which a loop never does.
    Signal<const std::string&> completed;

    /// Plays an animation from its start, fading over from the present pose if another one was played before.
    void gotoAndPlay(std::string_view animationName);
    /// The animation last started, running or finished. Empty before the first.
    const std::string& animationName() const;

    /// Replaces the resting picture of a bone's slot; the picture's pivot goes onto the bone.
    void setBonePicture(std::string_view boneName, Texture* picture);
    /// What the bone's slot shows now; null for nothing.
    Texture* bonePicture(std::string_view boneName) const;

    /// Tints the pictures of all slots.
    void setColor(Color color);
    Color color() const { return mColor; }

    void advanceTime(double seconds) override;

    /// Around what is painted now, so neither hidden slots nor the pictures' empty margins count.
    Rect transformedBounds(const Matrix& matrix) const override;

private:
    struct Slot {
        TextureList pictures;
        Ref<Image> image;
    };

    void poseAnimation();
    void showPose();

    std::shared_ptr<const SkeletonData> mData;
    std::vector<Slot> mSlots;
    SkeletonPose mPose;
    SkeletonPose mFadingPose;
    const AnimationData* mAnimation = nullptr;
    double mTime = 0;
    double mFadeSeconds = 0;
    bool mPlaying = false;
    Color mColor = WHITE;
};

} // namespace engine
