/*
 * Starts sounds and keeps track of them on the game's side. Each start makes a `Voice`, shared by
 * a `SoundInstance` here and, if there is a device, the mixer. The instance counts down its own
 * time in `advanceTime` and writes volume, pause and stop into the voice. Whether something is
 * playing therefore follows game time, with or without a device.
 */
#include "engine/audio/SoundManager.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundData.h"
#include "engine/core/RunState.h"

#include <algorithm>
#include <limits>

namespace engine {

SoundInstance::SoundInstance(std::string name, std::shared_ptr<Voice> voice, double secondsLeft)
    : mName(std::move(name)), mVoice(std::move(voice)), mSecondsLeft(secondsLeft) {}

double SoundInstance::volume() const {
    return mVolume;
}

void SoundInstance::setVolume(double volume) {
    // A volume set by hand ends a running fade. The fade's own steps go through `applyVolume`, or
    // the first one would cancel it.
    mFade.reset();
    applyVolume(volume);
}

void SoundInstance::applyVolume(double volume) {
    // Limits the volume to 0 through 1: 1.7 becomes 1 and -0.2 becomes 0.
    mVolume = volume > 0 ? std::min(volume, 1.0) : 0;
    mVoice->volume = static_cast<float>(mVolume);
}

void SoundInstance::fadeTo(double volume, double milliseconds, bool stopAtZero) {
    // Starts from the present volume and replaces any earlier fade. From 1 to 0 in 500
    // milliseconds, the volume is 0.5 after 0.25 seconds. With a duration of 0 the next
    // `advanceTime` completes it.
    mFade = Fade{mVolume, volume, milliseconds / 1000, 0, stopAtZero};
}

void SoundInstance::stop() {
    mVoice->stopped = true;
}

bool SoundInstance::isPlaying() const {
    return !mVoice->stopped && mSecondsLeft > 0;
}

void SoundInstance::advanceTime(double seconds) {
    if (mVoice->paused) {
        return;
    }
    mSecondsLeft -= seconds;
    if (!mFade) {
        return;
    }
    mFade->elapsed += seconds;
    if (mFade->elapsed < mFade->seconds) {
        applyVolume(mFade->from + (mFade->to - mFade->from) * mFade->elapsed / mFade->seconds);
        return;
    }
    // Fading to 0.2 with `stopAtZero` does not stop the sound; only a target of 0 or less does.
    if (mFade->stopAtZero && mFade->to <= 0) {
        stop();
    }
    // Lands exactly on the target and clears the fade. The target is passed by value, so it
    // outlives `mFade`.
    setVolume(mFade->to);
}

SoundManager::SoundManager() = default;

SoundManager::~SoundManager() {
    for (const Ref<SoundInstance>& instance : mPlaying) {
        instance->stop();
    }
}

void SoundManager::addSound(const std::string& name, Sound* sound) {
    // Null is ignored. A name in use gets the new sound, while instances already playing keep the
    // old data through their voice.
    if (sound) {
        mSounds[name] = sound;
    }
}

void SoundManager::removeSound(std::string_view name) {
    if (const auto found = mSounds.find(name); found != mSounds.end()) {
        stop(name);
        mSounds.erase(found);
    }
}

Ref<SoundInstance> SoundManager::play(std::string_view name, double volume) {
    return playAdded(name, volume, false);
}

Ref<SoundInstance> SoundManager::playLoop(std::string_view name, double volume) {
    return playAdded(name, volume, true);
}

Ref<SoundInstance> SoundManager::playEffect(const std::string& name, const Sound& sound, double volume) {
    return start(name, sound, volume, false);
}

Ref<SoundInstance> SoundManager::playAdded(std::string_view name, double volume, bool loop) {
    const auto found = mSounds.find(name);
    return found == mSounds.end() ? nullptr : start(found->first, *found->second, volume, loop);
}

Ref<SoundInstance> SoundManager::start(const std::string& name, const Sound& sound, double volume, bool loop) {
    const auto voice = std::make_shared<Voice>();
    voice->data = sound.data();
    voice->loops = loop;
    // An infinite time stays infinite however much is subtracted, so a loop ends only when it is
    // stopped.
    const Ref<SoundInstance> instance =
        make<SoundInstance>(name, voice, loop ? std::numeric_limits<double>::infinity() : sound.data()->seconds());
    // Has to come before `Mixer::add`, which takes the voice's volume as the starting point of its
    // glide. Otherwise a quiet sound would begin at full volume.
    instance->setVolume(volume);
    mPlaying.push_back(instance);
    if (mixer().hasDevice()) {
        mixer().add(voice);
    }
    started.emit(name);
    return instance;
}

SoundInstance* SoundManager::findPlaying(std::string_view name) const {
    // Searches from the back, so the most recently started instance is found first.
    const auto found = std::find_if(mPlaying.rbegin(), mPlaying.rend(), [name](const Ref<SoundInstance>& instance) {
        return instance->name() == name && instance->isPlaying();
    });
    return found == mPlaying.rend() ? nullptr : found->get();
}

void SoundManager::stop(std::string_view name) {
    // Ends because a stopped instance no longer counts as playing, so each turn finds another one.
    while (SoundInstance* instance = findPlaying(name)) {
        instance->stop();
    }
}

void SoundManager::fadeTo(std::string_view name, double volume, double milliseconds, bool stopAtZero) {
    for (const Ref<SoundInstance>& instance : mPlaying) {
        if (instance->name() == name) {
            instance->fadeTo(volume, milliseconds, stopAtZero);
        }
    }
}

void SoundManager::fadeAllTo(double volume, double milliseconds, bool stopAtZero) {
    // Goes by the added names, so an effect whose name was never added keeps its volume.
    for (const auto& [name, sound] : mSounds) {
        fadeTo(name, volume, milliseconds, stopAtZero);
    }
}

void SoundManager::pauseAll() {
    // Reaches the instances there are now; a sound started afterwards is not paused.
    for (const Ref<SoundInstance>& instance : mPlaying) {
        instance->mVoice->paused = true;
    }
}

void SoundManager::resumeAll() {
    for (const Ref<SoundInstance>& instance : mPlaying) {
        instance->mVoice->paused = false;
    }
}

void SoundManager::advanceTime(double seconds) {
    for (const Ref<SoundInstance>& instance : mPlaying) {
        instance->advanceTime(seconds);
    }
    // Done after the loop, since erasing would disturb the iteration. The mixer holds its own
    // share of the voice, so a stopped sound can still glide to silence.
    std::erase_if(mPlaying, [](const Ref<SoundInstance>& instance) { return !instance->isPlaying(); });
}

SoundManager& sounds() {
    return runState<SoundManager>();
}

} // namespace engine
