#pragma once

#include "engine/audio/Mp3Decoder.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <vector>

namespace engine {

class SoundData;

/// One sound on its way to the speakers. The game thread writes the atomic fields; the rest is the mixer's.
struct Voice {
    std::shared_ptr<const SoundData> data;
    bool loops = false;
    std::atomic<float> volume = 1;
    std::atomic<bool> paused = false;
    std::atomic<bool> stopped = false;

    std::optional<Mp3Decoder> decoder;
    float mixedVolume = 0;
    bool ended = false;
};

/// Adds up the playing sounds for the sound device. Each is streamed, so two songs can fade into each other.
class Mixer {
public:
    /// Closes the device first: its thread mixes the voices until then, even while the process exits.
    ~Mixer();

    /// Without a device, nothing is ever mixed.
    void openDevice();
    /// What was playing goes on from the same place when the device is opened again.
    void closeDevice();
    bool hasDevice() const { return mDevice != 0; }

    void add(std::shared_ptr<Voice> voice);
    /// Fills `output` with the next stereo samples.
    void mix(std::span<std::int16_t> output);

private:
    void mixVoice(Voice& voice);

    std::uint32_t mDevice = 0;
    std::mutex mMutex;
    std::vector<std::shared_ptr<Voice>> mVoices;
    std::vector<std::int16_t> mDecoded;
    std::vector<float> mSum;
};

/// The process's mixer.
Mixer& mixer();

} // namespace engine
