#pragma once

#include "tools/packer/core/Place.h"

namespace packer {

/// Sound as interleaved samples, full scale being 1. Levels are decibels against full scale.
struct Waveform {
    static constexpr int RATE = 44100;

    int channels = 1;
    std::vector<float> samples;

    static Waveform fromRaw(std::string_view floats, int channels);

    double seconds() const;
    double peakLevel() const;

    /// The root-mean-square level of the loudest stretch of that length.
    double loudestLevel(double stretchSeconds) const;

    Waveform toMono() const;
    void amplify(double decibels);
    void mixIn(const Waveform& other, double startSeconds);

    /// Drops what is inaudible, beside the sound's own peak, at both ends.
    void trimSilence();

    /// Cuts to that length if longer, and fades the last `fadeSeconds` either way.
    void fadeOutBy(double endSeconds, double fadeSeconds);

    /// Cuts to that length and adds the rest to the start, where it would be heard if the sound were played again.
    void foldIntoLoop(double loopSeconds);

    /// Through a chain of SoX effects. A waveform without samples takes a chain that makes its own.
    Waveform throughSox(std::string_view effects, const Place& place) const;

    /// With the header that lets a decoder drop the encoder's padding.
    std::string toMp3(const Place& place) const;

private:
    std::size_t samplesIn(double duration) const;
};

} // namespace packer
