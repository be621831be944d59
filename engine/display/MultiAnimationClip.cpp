/*
 * Plays named frame lists by keeping a position counted in frames, which advanceTime moves by
 * seconds times fps and showCurrentFrame cuts down to an index. Selecting an animation must come
 * before playing, since both the step and the drawing read the current one.
 */
#include "engine/display/MultiAnimationClip.h"

#include "engine/data/Error.h"

#include <cmath>
#include <fmt/format.h>

namespace engine {

void MultiAnimationClip::addAnimation(const std::string& name, TextureList textures, double fps, bool loop) {
    if (textures.empty()) {
        throw Error(fmt::format("The animation \"{}\" has no frames", name));
    }
    addAnimationReference(name, make<Animation>(std::move(textures), fps, loop));
}

void MultiAnimationClip::addAnimationReference(const std::string& name, Animation* animation) {
    mAnimations[name] = animation;
}

void MultiAnimationClip::setCurrentAnimation(std::string_view name) {
    const auto found = mAnimations.find(name);
    if (found == mAnimations.end()) {
        throw Error(fmt::format("The clip has no animation \"{}\"", name));
    }
    mCurrentName = found->first;
    // Compared by animation and not by name, so selecting the current one again keeps its
    // position.
    if (found->second != mCurrent) {
        mCurrent = found->second;
        mPosition = 0;
    }
    showCurrentFrame();
}

void MultiAnimationClip::play() {
    play(mCurrentName);
}

void MultiAnimationClip::play(std::string_view name) {
    setCurrentAnimation(name);
    mPlaying = true;
}

void MultiAnimationClip::stop() {
    mPlaying = false;
    mPosition = 0;
}

void MultiAnimationClip::advanceTime(double seconds) {
    if (!mPlaying) {
        return;
    }
    const auto numFrames = static_cast<double>(mCurrent->textures.size());
    mPosition += seconds * mCurrent->fps;
    if (mCurrent->loop || mPosition < numFrames) {
        // With 4 frames at 10 fps, 0.1 s from position 3.5 gives 4.5, which wraps to 0.5 and shows
        // frame 0. Short of the end, this changes nothing.
        mPosition = std::fmod(mPosition, numFrames);
        showCurrentFrame();
        return;
    }
    setTexture(mCurrent->textures.back());
    // Stopped before the event goes out, so that a listener can call play without having it undone
    // here.
    stop();
    dispatchEventWith(Event::COMPLETE);
}

void MultiAnimationClip::showCurrentFrame() {
    setTexture(mCurrent->textures[static_cast<std::size_t>(mPosition)]);
}

} // namespace engine
