/*
 * Boils lines of pixels down to readings that can be compared, and judges windows by them.
 * readLine() counts lit and weave pixels and keeps evenly spaced samples; isBlack() goes by the
 * counts, likeness() by the samples, and describe() puts the counts and spans into words.
 */
#include "tests/shells/trails/PictureProbe.h"

#include <algorithm>
#include <fmt/format.h>

namespace runevale {
namespace {

/// In each channel: darker than anything that the game draws but its black, and brighter than what a scaled edge of
/// black on black gives.
constexpr std::uint32_t LIT_LEVEL = 24;
/// In each channel: what scaling, the blending of an edge and a little motion change in one point of one picture.
constexpr int ALIKE_LEVEL = 40;

// Indexed by line number, so in the order of PictureProbe::Line.
constexpr std::array<const char*, PictureProbe::LINES> LINE_NAMES{"top edge",  "middle row",    "bottom edge",
                                                                  "left edge", "centre column", "right edge"};

// Signed, so that alike() can subtract two channels without wrapping round.
int channel(std::uint32_t colour, int shift) {
    return static_cast<int>((colour >> shift) & 0xFF);
}

// One channel too far apart is enough to differ: 0x202020 and 0x480000 fail on green and blue only
// if those differ by more than 40, and here red differs by exactly 40, so they are alike.
bool alike(std::uint32_t a, std::uint32_t b) {
    return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
        return std::abs(channel(a, shift) - channel(b, shift)) <= ALIKE_LEVEL;
    });
}

} // namespace

bool isLit(std::uint32_t colour) {
    return std::ranges::any_of(std::array{0, 8, 16}, [&](int shift) {
        return static_cast<std::uint32_t>(channel(colour, shift)) > LIT_LEVEL;
    });
}

PictureProbe::Reading readLine(std::span<const std::uint32_t> pixels) {
    PictureProbe::Reading reading;
    reading.length = static_cast<int>(pixels.size());
    for (std::size_t at = 0; at < pixels.size(); ++at) {
        const std::uint32_t colour = pixels[at] & 0xFFFFFF;
        // Both weave colours are also lit, so an unpainted window over the weave does not pass for
        // black.
        if (colour == PictureProbe::WEAVE_LIGHT || colour == PictureProbe::WEAVE_DARK)
            ++reading.weave;
        if (!isLit(colour))
            continue;
        ++reading.lit;
        const int index = static_cast<int>(at);
        // Keeps the first index and moves the last: pixels 3 and 7 lit give a span of 3 to 7 with
        // lit at 2.
        reading.litSpan = {reading.litSpan ? reading.litSpan->first : index, index};
    }
    // Without pixels, size() - 1 below would wrap round; the samples stay 0.
    if (pixels.empty())
        return reading;
    // Of 800 pixels, samples 0, 1 and 47 take pixels 0, 17 and 799; a line shorter than SAMPLES
    // repeats some.
    for (std::size_t each = 0; each < PictureProbe::SAMPLES; ++each)
        reading.samples[each] = pixels[each * (pixels.size() - 1) / (PictureProbe::SAMPLES - 1)] & 0xFFFFFF;
    return reading;
}

bool isBlack(const PictureProbe& probe) {
    return std::ranges::all_of(probe.lines, [](const PictureProbe::Reading& line) { return line.lit == 0; });
}

// Position does not matter, only size. With 6 lines of 48 samples, 216 alike of 288 give 0.75.
double likeness(const PictureProbe& a, const PictureProbe& b) {
    if (a.inside.width != b.inside.width || a.inside.height != b.inside.height)
        return 0;
    int same = 0;
    for (std::size_t line = 0; line < PictureProbe::LINES; ++line)
        for (std::size_t each = 0; each < PictureProbe::SAMPLES; ++each)
            same += alike(a.lines[line].samples[each], b.lines[line].samples[each]);
    return static_cast<double>(same) / (PictureProbe::LINES * PictureProbe::SAMPLES);
}

std::string describe(const PictureProbe& probe) {
    std::string lit;
    // Summed over the lines, so a pixel where two lines cross counts twice.
    int weave = 0;
    for (std::size_t line = 0; line < PictureProbe::LINES; ++line) {
        const PictureProbe::Reading& reading = probe.lines[line];
        weave += reading.weave;
        if (reading.litSpan)
            lit += fmt::format("{}{} lit from {} to {}", lit.empty() ? "" : ", ", LINE_NAMES[line],
                               reading.litSpan->first, reading.litSpan->second);
    }
    return fmt::format("{}: {}{}", describe(probe.inside), lit.empty() ? "black" : lit,
                       weave ? fmt::format("; the root's weave at {} pixels", weave) : "");
}

} // namespace runevale
