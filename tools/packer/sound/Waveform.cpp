/*
 * Measures, mixes, trims and encodes sound held in memory, and leaves effects and MP3 coding to
 * the outside programs sox and lame. Lengths in seconds go through samplesIn, which counts whole
 * frames over all channels, so that cuts and offsets keep the interleaving in step. Levels are
 * reckoned in decibels and become factors just before they meet the samples. The two methods that
 * run a program write their input into a Workbench, run the command and read the result before the
 * folder goes.
 */
#include "tools/packer/sound/Waveform.h"

#include "tools/packer/sound/Workbench.h"

#include <algorithm>
#include <cmath>

namespace packer {
namespace {

// Both limits are relative to the sound's peak: -45 is a factor of about 0.0056 and -56 about
// 0.0016, so a dying tail is kept longer than a faint lead-in.
constexpr double SILENT_AT_START = -45;
constexpr double SILENT_AT_END = -56;
/// SoX clips at full scale, and its filters and reverb add gain.
constexpr double SOX_INPUT_PEAK = -18;

double toFactor(double decibels) {
    return std::pow(10, decibels / 20);
}

// The floor of 1e-9 puts silence at -180 decibels, where the logarithm of 0 would give minus
// infinity.
double toDecibels(double factor) {
    return 20 * std::log10(std::max(factor, 1e-9));
}

template <typename Sample>
std::string_view bytesOf(const std::vector<Sample>& samples) {
    return {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(Sample)};
}

} // namespace

Waveform Waveform::fromRaw(std::string_view floats, int channels) {
    Waveform sound{channels, std::vector<float>(floats.size() / sizeof(float))};
    floats.copy(reinterpret_cast<char*>(sound.samples.data()), sound.samples.size() * sizeof(float));
    return sound;
}

std::size_t Waveform::samplesIn(double duration) const {
    return std::size_t(std::llround(std::max(duration, 0.0) * RATE)) * channels;
}

double Waveform::seconds() const {
    return double(samples.size()) / channels / RATE;
}

double Waveform::peakLevel() const {
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return toDecibels(peak);
}

// Slides a window over the samples: a square enters the sum and leaves it one stretch later. The
// divisor stays the whole stretch, so a sound shorter than that measures quieter.
double Waveform::loudestLevel(double stretchSeconds) const {
    const std::size_t stretch = std::max<std::size_t>(samplesIn(stretchSeconds), 1);
    double energy = 0, most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += double(samples[i]) * samples[i];
        if (i >= stretch)
            energy -= double(samples[i - stretch]) * samples[i - stretch];
        most = std::max(most, energy);
    }
    return toDecibels(std::sqrt(most / double(stretch)));
}

Waveform Waveform::toMono() const {
    Waveform mono{1, std::vector<float>(samples.size() / channels)};
    for (std::size_t i = 0; i < mono.samples.size() * channels; ++i)
        mono.samples[i / channels] += samples[i] / float(channels);
    return mono;
}

void Waveform::amplify(double decibels) {
    const auto factor = float(toFactor(decibels));
    for (float& sample : samples)
        sample *= factor;
}

// Adds index by index, so `other` must have the same number of channels.
void Waveform::mixIn(const Waveform& other, double startSeconds) {
    const std::size_t start = samplesIn(startSeconds);
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i)
        samples[start + i] += other.samples[i];
}

void Waveform::trimSilence() {
    const auto above = [peak = peakLevel()](double level) {
        return [limit = toFactor(peak + level)](float sample) { return std::abs(sample) > limit; };
    };
    // The end is rounded up and the start down to a whole frame: in stereo an end of 7 becomes 8,
    // and a start of 5 becomes 4. Pure silence ends up empty.
    const auto end = samples.rend() - std::find_if(samples.rbegin(), samples.rend(), above(SILENT_AT_END));
    samples.resize((end + channels - 1) / channels * channels);
    const auto start = std::find_if(samples.begin(), samples.end(), above(SILENT_AT_START)) - samples.begin();
    samples.erase(samples.begin(), samples.begin() + start / channels * channels);
}

void Waveform::fadeOutBy(double endSeconds, double fadeSeconds) {
    samples.resize(std::min(samples.size(), samplesIn(endSeconds)));
    const std::size_t length = std::min(samples.size(), samplesIn(fadeSeconds));
    for (std::size_t i = 0; i < length; ++i)
        samples[samples.size() - 1 - i] *= float(i) / float(length);
}

void Waveform::foldIntoLoop(double loopSeconds) {
    // At least one frame, which keeps the modulo below from dividing by zero. A tail longer than
    // the loop wraps round more than once.
    const std::size_t length = std::max(samplesIn(loopSeconds), std::size_t(channels));
    for (std::size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    samples.resize(length);
}

Waveform Waveform::throughSox(std::string_view effects, const Place& place) const {
    const Workbench bench;
    const std::string rate = std::to_string(RATE), channelCount = std::to_string(channels);
    // -R seeds the noise, so that a recipe always gives the same bytes.
    std::vector<std::string> command{"sox", "-R", "-D", "-V1", "-r", rate, "-c", channelCount};
    if (samples.empty()) {
        command.push_back("-n");
    } else {
        Waveform input = *this;
        // The sound's own level is lost here: its peak enters at -18 and nothing puts it back
        // afterwards.
        input.amplify(SOX_INPUT_PEAK - peakLevel());
        command.push_back(bench.write("in.f32", bytesOf(input.samples)));
    }
    // SoX applies format options to the file that follows them, so they are repeated for the
    // output, whose layout fromRaw relies on.
    command.insert(command.end(), {"-r", rate, "-c", channelCount, bench.path("out.f32")});
    for (const std::string& word : splitWords(effects))
        command.push_back(word);
    // A chain that never ends would otherwise fill the disk.
    command.insert(command.end(), {"trim", "0", "60"});
    bench.run(command, place);
    return fromRaw(bench.read("out.f32"), channels);
}

std::string Waveform::toMp3(const Place& place) const {
    std::vector<std::int16_t> pcm;
    pcm.reserve(samples.size());
    // Clamped before scaling, since a sample of 1.2 would not fit 16 bits; it becomes 32767.
    for (const float sample : samples)
        pcm.push_back(std::int16_t(std::lround(std::clamp(sample, -1.f, 1.f) * INT16_MAX)));
    const Workbench bench;
    bench.run({"lame", "--quiet", "--noreplaygain", "-r", "-s", "44.1", "--resample", "44.1", "-m",
               channels == 1 ? "m" : "j", "-V", "3", bench.write("in.pcm", bytesOf(pcm)), bench.path("out.mp3")},
              place);
    return bench.read("out.mp3");
}

} // namespace packer
