#pragma once

#include "engine/audio/Sound.h"
#include "engine/core/Signal.h"

#include <map>
#include <optional>

namespace engine {

struct Voice;

/// One playing of a sound.
class SoundInstance : public Object {
public:
    SoundInstance(std::string name, std::shared_ptr<Voice> voice, double secondsLeft);

    const std::string& name() const { return mName; }
    double volume() const;
    /// From 0 to 1. Ends a fade that is under way.
    void setVolume(double volume);
    void fadeTo(double volume, double milliseconds, bool stopAtZero = true);
    void stop();
    bool isPlaying() const;

private:
    friend class SoundManager;

    struct Fade {
        double from, to, seconds, elapsed;
        bool stopAtZero;
    };

    void applyVolume(double volume);
    void advanceTime(double seconds);

    std::string mName;
    std::shared_ptr<Voice> mVoice;
    double mSecondsLeft;
    double mVolume = 1;
    std::optional<Fade> mFade;
};

/// Plays sounds by name, any number at once. An unknown name is silent, as is everything without a sound device.
class SoundManager : public Owner {
public:
    static constexpr double DEFAULT_FADE_MILLISECONDS = 1000;

    SoundManager();
    ~SoundManager() override;

    /// Replaces a sound of that name; null adds nothing.
    void addSound(const std::string& name, Sound* sound);
    /// Also stops it.
    void removeSound(std::string_view name);

    /// Both give null for an unknown name. A loop has no gap.
    Ref<SoundInstance> play(std::string_view name, double volume = 1);
    Ref<SoundInstance> playLoop(std::string_view name, double volume = 1);
    /// Plays a sound that was never added. `fadeAllTo` leaves it alone.
    Ref<SoundInstance> playEffect(const std::string& name, const Sound& sound, double volume = 1);

    /// The latest instance of a sound that is still playing, or null.
    SoundInstance* findPlaying(std::string_view name) const;
    void stop(std::string_view name);
    void fadeTo(std::string_view name, double volume, double milliseconds = DEFAULT_FADE_MILLISECONDS,
                bool stopAtZero = true);
    void fadeAllTo(double volume, double milliseconds = DEFAULT_FADE_MILLISECONDS, bool stopAtZero = true);

    /// Holds the sounds playing now, with their fades, until `resumeAll`.
    void pauseAll();
    void resumeAll();

    void advanceTime(double seconds);

    /// Sent with the name of every sound that starts.
    Signal<const std::string&> started;

private:
    Ref<SoundInstance> playAdded(std::string_view name, double volume, bool loop);
    Ref<SoundInstance> start(const std::string& name, const Sound& sound, double volume, bool loop);

    std::map<std::string, Ref<Sound>, std::less<>> mSounds;
    std::vector<Ref<SoundInstance>> mPlaying;
};

/// The run's sound manager.
SoundManager& sounds();

} // namespace engine
