#pragma once

#include "tests/shells/trails/ScreenBox.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace runevale {

/// What a window's inside showed at one look, along a few lines through it: its four edges, and a row and a column
/// through its middle. Few enough pixels to read at every look of a window's trail, and enough to tell a window that
/// shows unpainted, or a picture laid out for another size, from the picture that the game means.
struct PictureProbe {
    /// The rows first, from the top, then the columns, from the left.
    enum class Line { Top, Middle, Bottom, Left, Centre, Right };
    static constexpr std::size_t LINES = 6;
    /// Points along each line, evenly spaced from end to end, kept so that two looks at one size can be compared.
    static constexpr std::size_t SAMPLES = 48;
    /// The two colours of the root's weave, which VirtualScreen lays under every window: what a window that shows
    /// before its program paints it holds. No picture of the game is made of them.
    static constexpr std::uint32_t WEAVE_LIGHT = 0xC8329B;
    static constexpr std::uint32_t WEAVE_DARK = 0x32C86E;

    struct Reading {
        /// The first and the last pixel of the line that is lit, counted from its start; none where none is.
        std::optional<std::pair<int, int>> litSpan;
        int lit = 0;
        /// The pixels of the root's weave among them.
        int weave = 0;
        int length = 0;
        /// As 0xRRGGBB.
        std::array<std::uint32_t, SAMPLES> samples{};
        bool operator==(const Reading&) const = default;
    };

    /// Where the window's inside stood on the screen as its lines were read, which they are in its own pixels.
    ScreenBox inside;
    std::array<Reading, LINES> lines{};

    const Reading& operator[](Line line) const { return lines[static_cast<std::size_t>(line)]; }
    bool operator==(const PictureProbe&) const = default;
};

/// Reads a line of pixels, each 0xRRGGBB.
PictureProbe::Reading readLine(std::span<const std::uint32_t> pixels);
/// Brighter than the black that the game clears to, or paints a window with before its first picture.
bool isLit(std::uint32_t colour);
/// Nothing lit on any line, as in a window that the game has painted black.
bool isBlack(const PictureProbe& probe);
/// The share of the sample points where two looks at a window of the same size showed much the same colour; none
/// where the sizes differ.
double likeness(const PictureProbe& a, const PictureProbe& b);
std::string describe(const PictureProbe& probe);

} // namespace runevale
