// What a window's probe tells of made-up pictures: a line read, two looks compared, and the start-up picture told from
// one laid out for another size or a window that shows unpainted.

#include "tests/shells/trails/PictureProbe.h"
#include "tests/shells/trails/StartUpPicture.h"

#include <gtest/gtest.h>
#include <vector>

namespace runevale {
namespace {

constexpr std::uint32_t ART = 0x8CB45A;
constexpr std::uint32_t FRAME_GREY = 0x3C3C3C;

/// A line of `length` pixels of `background`, lit with `colour` from `first` to `last` where `first` is not negative.
std::vector<std::uint32_t> line(int length, int first = -1, int last = -1, std::uint32_t colour = ART,
                                std::uint32_t background = 0) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(length), background);
    for (int at = std::max(first, 0); first >= 0 && at <= last && at < length; ++at)
        pixels[static_cast<std::size_t>(at)] = colour;
    return pixels;
}

/// The root's weave, as it shows along a line.
std::vector<std::uint32_t> weave(int length) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(length));
    for (std::size_t at = 0; at < pixels.size(); ++at)
        pixels[at] = at % 2 ? PictureProbe::WEAVE_DARK : PictureProbe::WEAVE_LIGHT;
    return pixels;
}

/// A window of that size at the screen's corner, its edges as given, its middle row lit from `left` to `right` and
/// its centre column from `top` to `foot`.
PictureProbe picture(int width, int height, int left, int right, int top, int foot,
                     const std::vector<std::uint32_t>& rightEdge = {}) {
    PictureProbe probe{.inside = {0, 0, width, height}};
    probe.lines = {readLine(line(width)),
                   readLine(line(width, left, right)),
                   readLine(line(width)),
                   readLine(line(height)),
                   readLine(line(height, top, foot)),
                   readLine(rightEdge.empty() ? line(height) : rightEdge)};
    return probe;
}

TEST(PictureProbe, ReadsWhereALineIsLitAndHowMuchOfItShowsTheRoot) {
    const PictureProbe::Reading lit = readLine(line(100, 10, 19));
    EXPECT_EQ(lit.litSpan, std::pair(10, 19));
    EXPECT_EQ(lit.lit, 10);
    EXPECT_EQ(lit.weave, 0);
    EXPECT_EQ(lit.samples.front(), 0u);

    const PictureProbe::Reading dark = readLine(line(100, 10, 19, 0x101010));
    EXPECT_FALSE(dark.litSpan) << "as dark as the black that the game clears to";

    const PictureProbe::Reading root = readLine(weave(100));
    EXPECT_EQ(root.weave, 100);
    EXPECT_EQ(root.lit, 100);
}

TEST(PictureProbe, TellsTheStartUpPictureWholeAndCentredFromOneLaidOutForAnotherSizeOrAnUnpaintedWindow) {
    // As measured on the game's picture: at 1920 x 1080 the stage's scale is 3, at 1366 x 768 it is 2.13 with a third
    // of a pixel on either side, at 1024 x 600 it is 1.6 with 12 pixels above and below.
    const struct {
        const char* picture;
        PictureProbe probe;
        bool startUp;
    } cases[] = {
        {"1920 x 1080, whole and centred", picture(1920, 1080, 427, 1492, 194, 790), true},
        {"1366 x 768, whole and centred", picture(1366, 768, 304, 1061, 138, 561), true},
        {"1024 x 600, whole and centred", picture(1024, 600, 228, 795, 115, 433), true},
        {"1920 x 1080, laid out for 1280 x 720: its middle row dark", picture(1920, 1080, -1, -1, 0, 430), false},
        {"1920 x 1080, cut at its right", picture(1920, 1080, 427, 1278, 194, 790), false},
        {"1366 x 768, 48 pixels too high", picture(1366, 768, 304, 1061, 90, 513), false},
        {"1366 x 768, its right edge unpainted", picture(1366, 768, 304, 1061, 138, 561, weave(768)), false},
        {"1366 x 768, in a manager's grey frame",
         picture(1366, 768, 304, 1061, 138, 561, line(768, 0, 767, FRAME_GREY)), false},
        {"1024 x 600, 120 pixels too low", picture(1024, 600, 228, 795, 235, 553), false},
        {"1366 x 768, a few pixels off centre", picture(1366, 768, 300, 1057, 138, 561), false},
        {"black", picture(1366, 768, -1, -1, -1, -1), false},
    };
    for (const auto& [what, probe, startUp] : cases)
        EXPECT_EQ(showsStartUpPictureWholeAndCentred(probe), startUp) << what << ": " << describe(probe);
    EXPECT_TRUE(isBlack(picture(1366, 768, -1, -1, -1, -1)));
    EXPECT_FALSE(isBlack(picture(1366, 768, -1, -1, -1, -1, weave(768))));
}

TEST(PictureProbe, FindsTwoLooksAlikeOnlyAtOneSizeAndWhereTheirPointsShowMuchTheSame) {
    const PictureProbe look = picture(1280, 720, 300, 900, 100, 600);
    EXPECT_EQ(likeness(look, look), 1);
    EXPECT_EQ(likeness(look, picture(1366, 768, 300, 900, 100, 600)), 0);
    const double shifted = likeness(look, picture(1280, 720, 330, 960, 107, 640));
    EXPECT_GT(shifted, 0.5);
    EXPECT_LT(shifted, 1);
}

} // namespace
} // namespace runevale
