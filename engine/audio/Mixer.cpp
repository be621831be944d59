/*
 * Adds the voices into one stereo stream whenever SDL's audio thread asks for a buffer. `add`
 * hands a voice over under the mutex; after that the game thread steers it through its atomic
 * fields, which `mixVoice` reads once per buffer. Samples are summed as floats, so loud moments
 * may pass the 16-bit range until `limit` bends them back. A voice leaves the list when it has run
 * out or faded to its stop.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/SoundData.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

constexpr Uint16 BUFFER_FRAMES = 1024;
constexpr float FULL_SCALE = 32767;
constexpr float KNEE = 0.8f * FULL_SCALE;

/// Bends the loudest peaks under full scale, where cutting them off would crackle.
std::int16_t limit(float sample) {
    const float excess = std::abs(sample) - KNEE;
    const float room = FULL_SCALE - KNEE;
    // Samples up to 0.8 of full scale (26213.6) pass unchanged. Above that, `tanh` squeezes any
    // excess into the remaining 6553.4: a sum of 32767 becomes 26213.6 + 6553.4 * tanh(1), about
    // 31204.
    return static_cast<std::int16_t>(excess <= 0 ? sample
                                                 : std::copysign(KNEE + room * std::tanh(excess / room), sample));
}

} // namespace

Mixer::~Mixer() {
    closeDevice();
}

void Mixer::openDevice() {
    if (hasDevice() || (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)) {
        return;
    }
    const SDL_AudioSpec wanted{.freq = Mp3Decoder::SAMPLE_RATE,
                               .format = AUDIO_S16SYS,
                               .channels = Mp3Decoder::CHANNELS,
                               .samples = BUFFER_FRAMES,
                               .callback =
                                   [](void* self, Uint8* stream, int length) {
                                       static_cast<Mixer*>(self)->mix({reinterpret_cast<std::int16_t*>(stream),
                                                                       std::size_t(length) / sizeof(std::int16_t)});
                                   },
                               .userdata = this};
    // No obtained format is asked for and no changes are allowed, so SDL converts for the hardware
    // and `mix` can rely on the wanted format. A failure gives 0, which `hasDevice` reads as no
    // device.
    mDevice = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (hasDevice()) {
        // SDL opens a device paused; the callback starts with this call.
        SDL_PauseAudioDevice(mDevice, 0);
    }
}

void Mixer::closeDevice() {
    if (hasDevice()) {
        // Must not be called with `mMutex` held: SDL waits for a running callback, and that
        // callback needs the lock.
        SDL_CloseAudioDevice(std::exchange(mDevice, 0));
    }
}

void Mixer::add(std::shared_ptr<Voice> voice) {
    // Prepared before locking, as the audio thread cannot see the voice yet and should not wait
    // while a decoder opens.
    voice->decoder.emplace(voice->data->bytes());
    voice->mixedVolume = voice->volume;
    const std::lock_guard lock(mMutex);
    mVoices.push_back(std::move(voice));
}

void Mixer::mix(std::span<std::int16_t> output) {
    const std::lock_guard lock(mMutex);
    mDecoded.resize(output.size());
    mSum.assign(output.size(), 0);
    for (const std::shared_ptr<Voice>& voice : mVoices) {
        mixVoice(*voice);
    }
    std::erase_if(mVoices, [](const std::shared_ptr<Voice>& voice) { return voice->ended; });
    std::transform(mSum.begin(), mSum.end(), output.begin(), limit);
}

// The volume glides across each buffer, so that changing it, pausing and stopping never click.
void Mixer::mixVoice(Voice& voice) {
    // Read once, so that the glide to silence and the removal agree even if the game thread stops
    // the voice meanwhile.
    const bool stopped = voice.stopped;
    const bool silenced = stopped || voice.paused;
    voice.ended = stopped;
    // A paused voice that is already silent is not decoded, which keeps its place in the sound.
    if (silenced && voice.mixedVolume == 0) {
        return;
    }
    std::size_t count = voice.decoder->read(mDecoded);
    // A short loop may wrap several times: 900 samples fill a buffer of 2048 as 900, 900 and 248.
    // A rewound decoder that gives nothing ends the loop.
    for (std::size_t more = 1; voice.loops && count < mDecoded.size() && more > 0; count += more) {
        voice.decoder->rewind();
        more = voice.decoder->read(std::span(mDecoded).subspan(count));
    }
    voice.ended |= count < mDecoded.size();

    const float from = std::exchange(voice.mixedVolume, silenced ? 0 : voice.volume.load());
    // Gliding from 1 to 0 over 2048 samples, the sample at index 1024 is scaled by 0.5.
    const float slope = (voice.mixedVolume - from) / float(mDecoded.size());
    for (std::size_t index = 0; index < count; ++index) {
        mSum[index] += float(mDecoded[index]) * (from + slope * float(index));
    }
}

Mixer& mixer() {
    static Mixer instance;
    return instance;
}

} // namespace engine
