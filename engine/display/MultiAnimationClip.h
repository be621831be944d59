#pragma once

#include "engine/display/Animatable.h"
#include "engine/display/Animation.h"
#include "engine/display/Image.h"

#include <map>

namespace engine {

/// A picture that shows the frames of one of its named animations. It moves only while it is playing and on a clock:
/// `juggler().add(clip)`. An animation that does not loop sends `Event::COMPLETE` and rests on its last frame.
class MultiAnimationClip : public Image, public Animatable {
public:
    explicit MultiAnimationClip(Texture* firstFrame) : Image(firstFrame) {}

    /// Both replace an animation of the same name; the clip takes the new one up when it is next selected.
    void addAnimation(const std::string& name, TextureList textures, double fps = Animation::DEFAULT_FPS,
                      bool loop = true);
    void addAnimationReference(const std::string& name, Animation* animation);

    /// Shows the first frame of another animation, at the clip's present size; the current one is left as it is.
    void setCurrentAnimation(std::string_view name);

    /// Goes on from where the animation is, or from its start if it was stopped or has ended.
    void play();
    void play(std::string_view name);
    void stop();
    bool isPlaying() const { return mPlaying; }

    void advanceTime(double seconds) override;

private:
    void showCurrentFrame();

    std::map<std::string, Ref<Animation>, std::less<>> mAnimations;
    std::string mCurrentName;
    Ref<Animation> mCurrent;
    /// In frames, with the fraction of the one that shows.
    double mPosition = 0;
    bool mPlaying = false;
};

} // namespace engine
