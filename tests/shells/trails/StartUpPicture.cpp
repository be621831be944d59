#include "tests/shells/trails/StartUpPicture.h"

#include <algorithm>
#include <cmath>

namespace runevale {
namespace {

constexpr double STAGE_WIDTH = 640;
constexpr double STAGE_HEIGHT = 360;
/// Where the art is lit along the stage's middle row and centre column, in points of the stage, as measured on the
/// picture at 1920 x 1080, 1366 x 768 and 1024 x 600: the sides and the top of its arch, and the arch's foot between
/// two of the letter tiles.
constexpr double ART_LEFT = 142.5;
constexpr double ART_RIGHT = 497.5;
constexpr double ART_TOP = 64.6;
constexpr double ART_FOOT = 263.6;
/// A point of the stage and a pixel more, for the rounding of the scaled art and the blending of its edges.
constexpr double SLACK_POINTS = 1;
constexpr double SLACK_PIXELS = 1;

/// Lit from `start` to `end` of the stage's points, which lie at `offset` and `scale` along the line.
bool litAlong(const PictureProbe::Reading& line, double offset, double scale, double start, double end) {
    const double slack = SLACK_POINTS * scale + SLACK_PIXELS;
    return line.litSpan && std::abs(line.litSpan->first - (offset + start * scale)) <= slack &&
           std::abs(line.litSpan->second + 1 - (offset + end * scale)) <= slack;
}

} // namespace

bool showsStartUpPictureWholeAndCentred(const PictureProbe& probe) {
    using Line = PictureProbe::Line;
    const double width = probe.inside.width, height = probe.inside.height;
    const double scale = std::min(width / STAGE_WIDTH, height / STAGE_HEIGHT);
    const bool edgesDark = std::ranges::all_of(std::array{Line::Top, Line::Bottom, Line::Left, Line::Right},
                                               [&](Line edge) { return !probe[edge].litSpan; });
    return edgesDark && litAlong(probe[Line::Middle], (width - STAGE_WIDTH * scale) / 2, scale, ART_LEFT, ART_RIGHT) &&
           litAlong(probe[Line::Centre], (height - STAGE_HEIGHT * scale) / 2, scale, ART_TOP, ART_FOOT);
}

} // namespace runevale
