/*
 * Poses a skeleton over time and copies each pose onto one image per slot. Starting an animation
 * or advancing the time samples the pose, mixes in the pose that stood before while the fade
 * lasts, and then updates the images. Slots keep the skeleton's order, so one index serves the
 * pose, the slots and their images.
 */
#include "engine/skeleton/Armature.h"

#include "engine/display/Image.h"
#include "engine/display/TextureAtlas.h"
#include "engine/skeleton/model/SkeletonData.h"

#include <algorithm>

namespace engine {

namespace {

void showPicture(Image& image, Texture* picture) {
    image.setVisible(picture != nullptr);
    if (!picture)
        return;
    if (picture != image.texture()) {
        image.setTexture(picture);
        image.readjustSize();
    }
    // An image is made with its texture already set, so the pivot cannot wait for a change of
    // picture.
    image.setPivot(picture->pivot().x, picture->pivot().y);
}

void place(Image& image, const BoneTransform& transform) {
    image.setPosition(transform.x, transform.y);
    image.setRotation(transform.radians());
    image.setScaleX(transform.scaleX);
    image.setScaleY(transform.scaleY);
}

} // namespace

Armature::Armature(std::shared_ptr<const SkeletonData> data, const TextureAtlas& atlas)
    : mData(std::move(data)), mPose(*mData), mFadingPose(*mData) {
    for (const SlotData& slotData : mData->slots()) {
        Slot& slot = mSlots.emplace_back();
        for (const std::string& name : slotData.pictures) {
            slot.pictures.emplace_back(name.empty() ? nullptr : atlas.getTexture(name));
        }
        // The image gets a texture even when the slot rests empty: reading the skeleton ensures
        // that the first or the last picture has a name.
        slot.image = add<Image>(slot.pictures.front() ? slot.pictures.front() : slot.pictures.back());
    }
    showPose();
}

void Armature::gotoAndPlay(std::string_view animationName) {
    const AnimationData& animation = mData->animation(animationName);
    // Read before `mAnimation` is replaced, so that the first animation ever played starts without
    // a fade.
    mFadeSeconds = mAnimation ? animation.fade : 0;
    mFadingPose = mPose;
    mAnimation = &animation;
    mTime = 0;
    mPlaying = true;
    poseAnimation();
}

const std::string& Armature::animationName() const {
    static const std::string none;
    return mAnimation ? mAnimation->name : none;
}

void Armature::setBonePicture(std::string_view boneName, Texture* picture) {
    // Index 0 also serves keys that name the resting picture, so they show the replacement too.
    mSlots[mData->slotOfBone(boneName)].pictures.front() = picture;
    showPose();
}

Texture* Armature::bonePicture(std::string_view boneName) const {
    const Image& image = *mSlots[mData->slotOfBone(boneName)].image;
    return image.visible() ? image.texture() : nullptr;
}

void Armature::setColor(Color color) {
    mColor = color;
    for (const Slot& slot : mSlots)
        slot.image->setColor(color);
}

void Armature::advanceTime(double seconds) {
    if (!mPlaying)
        return;
    mTime += seconds;
    poseAnimation();
    if (!mAnimation->loops && mTime >= mAnimation->duration) {
        // Cleared before the signal, so that a handler which starts another animation leaves it
        // playing.
        mPlaying = false;
        completed.emit(mAnimation->name);
    }
}

Rect Armature::transformedBounds(const Matrix& matrix) const {
    std::optional<Rect> bounds;
    for (const Slot& slot : mSlots) {
        if (!slot.image->visible())
            continue;
        const Rect painted = (matrix * slot.image->localMatrix()).apply(slot.image->texture()->paintedArea());
        bounds = bounds ? bounds->united(painted) : painted;
    }
    return bounds.value_or(matrix.apply(Rect{}));
}

void Armature::poseAnimation() {
    mPose.sample(*mAnimation, mTime);
    // A fade of 0.1 seconds shrinks to 0.05 in an animation that short. A fade of 0 skips the
    // blend and its division.
    const double fadeSeconds = std::min(mFadeSeconds, mAnimation->duration);
    if (mTime < fadeSeconds)
        mPose.fadeFrom(mFadingPose, mTime / fadeSeconds);
    showPose();
}

void Armature::showPose() {
    for (std::size_t index = 0; index < mSlots.size(); ++index) {
        const Slot& slot = mSlots[index];
        showPicture(*slot.image, slot.pictures[mPose.picture(index)]);
        place(*slot.image, mPose.transform(index));
    }
}

} // namespace engine
