// The places where a window is counted as having strayed, read from trails made up for each rule.

#include "tests/shells/trails/StrayPlaces.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace runevale {
namespace {

using namespace std::chrono_literals;
using Clock = WindowStep::Clock;

constexpr ScreenBox FULL_SCREEN{0, 0, 1366, 768};
constexpr ScreenBox MEDIUM{43, 31, 1280, 720};
// One pixel wider than MEDIUM on either side, 25 taller above and 2 below; SMALL_FRAME surrounds
// SMALL in the same way.
constexpr ScreenBox MEDIUM_FRAME{42, 6, 1282, 747};
constexpr ScreenBox SMALL{256, 120, 854, 480};
constexpr ScreenBox SMALL_FRAME{255, 95, 856, 507};
// Matches neither the screen's size nor the corner of any other box here, so that only its frame
// or a short stay can excuse it.
constexpr ScreenBox ELSEWHERE{100, 100, 800, 450};
// Any fixed moment would do, as results are told relative to the first step looked at.
const Clock::time_point START = Clock::time_point{} + 1h;

/// A step of a made-up trail: found there at `at` and last seen there at `seen`, in milliseconds from the start.
WindowStep step(long at, long seen, std::optional<ScreenBox> inside, std::optional<ScreenBox> frame = std::nullopt) {
    // Without a frame given, the window's own box stands in, as WindowStep has it for an unframed
    // window; a hidden step then has neither.
    return {START + at * 1ms, START + seen * 1ms, inside, frame ? frame : inside};
}

struct Case {
    const char* rule;
    std::vector<WindowStep> trail;
    Destination destination;
    // As `describe` words them, in the trail's order; empty where every place is excused or too
    // brief.
    std::vector<std::string> strays;
    // Last, so that a case that looks at its whole trail can leave it out.
    std::size_t from = 0;
};

TEST(StrayPlaces, AreThePlacesThatStoodLongEnoughOtherThanWhereTheWindowEndsAndWhatAManagerShowsOnTheWay) {
    const Destination toMedium{.inside = MEDIUM, .frame = MEDIUM_FRAME};
    // Differs from `toMedium` only in naming the full screen. The same trail, 102 ms of full
    // screen and then MEDIUM, gives no stray here but one with `toMedium`.
    const Destination fromFullScreen{.inside = MEDIUM, .frame = MEDIUM_FRAME, .fullScreen = FULL_SCREEN};
    // Ends at SMALL, but a window of the screen's size may pass through the corner of MEDIUM.
    // MEDIUM at its own size is still a stray, since `handedBackTo` excuses only the unsized
    // window.
    const Destination handedBackToMedium{
        .inside = SMALL, .frame = SMALL_FRAME, .fullScreen = FULL_SCREEN, .handedBackTo = MEDIUM};
    // Keeps the full screen's 1366 x 768 at the corner of MEDIUM, so it is near neither the full
    // screen nor the end, and only the rule for a window handed back unsized, or the one for its
    // frame, can excuse it.
    const ScreenBox screenSizedAtMedium{MEDIUM.x, MEDIUM.y, FULL_SCREEN.width, FULL_SCREEN.height};
    const ScreenBox screenSizedAtSmall{SMALL.x, SMALL.y, FULL_SCREEN.width, FULL_SCREEN.height};
    // Several cases come in pairs on either side of a limit. A stay is measured to the next step:
    // full screen from 0 to 2102 ms exceeds the 2000 ms allowed for leaving it, while 102 ms does
    // not. In the frame where it ends, 62 ms is within the 250 ms allowed and 402 ms is not. In
    // frames of the screen's size at MEDIUM, the frame differs from MEDIUM_FRAME, so that the
    // frame's rule cannot hide what the hand-back rule does.
    const Case cases[] = {
        {"where it ends", {step(0, 500, MEDIUM, MEDIUM_FRAME)}, toMedium, {}},
        {"within a pixel of where it ends",
         {step(0, 100, ScreenBox{44, 30, 1281, 720}), step(102, 500, MEDIUM, MEDIUM_FRAME)},
         toMedium,
         {}},
        {"elsewhere",
         {step(0, 48, ELSEWHERE), step(50, 500, MEDIUM, MEDIUM_FRAME)},
         toMedium,
         {"800 x 450 at (100, 100) from 0 to 50 ms"}},
        {"the full screen that it leaves",
         {step(0, 100, FULL_SCREEN), step(102, 500, MEDIUM, MEDIUM_FRAME)},
         fromFullScreen,
         {}},
        {"the full screen in the border that a manager puts back first as it hands it back",
         {step(0, 60, ScreenBox{1, 1, 1366, 768}, ScreenBox{0, 0, 1368, 770}), step(62, 500, MEDIUM, MEDIUM_FRAME)},
         fromFullScreen,
         {}},
        {"the full screen that it leaves, standing as long as a game that seems to hang",
         {step(0, 2100, FULL_SCREEN), step(2102, 2500, MEDIUM, MEDIUM_FRAME)},
         fromFullScreen,
         {"1366 x 768 at (0, 0) from 0 to 2102 ms"}},
        {"the full screen, where it does not leave it",
         {step(0, 100, FULL_SCREEN), step(102, 500, MEDIUM, MEDIUM_FRAME)},
         toMedium,
         {"1366 x 768 at (0, 0) from 0 to 102 ms"}},
        {"handed back at the screen's size to where it ends",
         {step(0, 60, screenSizedAtMedium, ScreenBox{42, 6, 1368, 795}), step(62, 500, MEDIUM, MEDIUM_FRAME)},
         fromFullScreen,
         {}},
        {"handed back at the screen's size to where it ends, and left unsized as long as a game that seems to hang",
         {step(0, 2100, screenSizedAtMedium, ScreenBox{42, 6, 1368, 795}), step(2102, 2500, MEDIUM, MEDIUM_FRAME)},
         fromFullScreen,
         {"1366 x 768 at (43, 31) from 0 to 2102 ms"}},
        {"at the screen's size where it ends, not leaving full screen",
         {step(0, 60, screenSizedAtMedium, ScreenBox{42, 6, 1368, 795}), step(62, 500, MEDIUM, MEDIUM_FRAME)},
         toMedium,
         {"1366 x 768 at (43, 31) from 0 to 62 ms"}},
        {"handed back at the screen's size to the place that it had before",
         {step(0, 60, screenSizedAtMedium, ScreenBox{42, 6, 1368, 795}), step(62, 500, SMALL, SMALL_FRAME)},
         handedBackToMedium,
         {}},
        {"handed back at the screen's size elsewhere",
         {step(0, 60, ScreenBox{10, 10, 1366, 768}), step(62, 500, SMALL, SMALL_FRAME)},
         handedBackToMedium,
         {"1366 x 768 at (10, 10) from 0 to 62 ms"}},
        {"the medium place where it leaves full screen for the small one",
         {step(0, 60, MEDIUM, MEDIUM_FRAME), step(62, 500, SMALL, SMALL_FRAME)},
         handedBackToMedium,
         {"1280 x 720 at (43, 31) from 0 to 62 ms"}},
        {"the screen's size at the corner of the small place, handed back there",
         {step(0, 60, screenSizedAtSmall), step(62, 500, SMALL, SMALL_FRAME)},
         handedBackToMedium,
         {}},
        {"in the frame where it ends, before the manager sizes what it holds",
         {step(0, 60, FULL_SCREEN, MEDIUM_FRAME), step(62, 500, MEDIUM, MEDIUM_FRAME)},
         toMedium,
         {}},
        {"in the frame where it ends, unsized for longer than a manager holds the two steps apart",
         {step(0, 400, FULL_SCREEN, MEDIUM_FRAME), step(402, 500, MEDIUM, MEDIUM_FRAME)},
         toMedium,
         {"1366 x 768 at (0, 0) from 0 to 402 ms"}},
        {"in another frame",
         {step(0, 60, ELSEWHERE, SMALL_FRAME), step(62, 500, MEDIUM, MEDIUM_FRAME)},
         toMedium,
         {"800 x 450 at (100, 100) from 0 to 62 ms"}},
        {"in a frame, where none is known at the end",
         {step(0, 60, ELSEWHERE, MEDIUM_FRAME), step(62, 500, MEDIUM, MEDIUM_FRAME)},
         {.inside = MEDIUM},
         {"800 x 450 at (100, 100) from 0 to 62 ms"}},
        // Looks 2 ms apart find a place that stands 10 ms at least 6 ms apart, give or take a look at either end.
        {"elsewhere, seen just long enough to stand",
         {step(0, 6, ELSEWHERE), step(8, 500, MEDIUM, MEDIUM_FRAME)},
         toMedium,
         {"800 x 450 at (100, 100) from 0 to 8 ms"}},
        {"elsewhere, seen just too briefly to stand",
         {step(0, 5, ELSEWHERE), step(7, 500, MEDIUM, MEDIUM_FRAME)},
         toMedium,
         {}},
        {"elsewhere at one look, the next held up by a busy machine",
         {step(0, 0, ELSEWHERE), step(40, 500, MEDIUM, MEDIUM_FRAME)},
         toMedium,
         {}},
        {"hidden", {step(0, 300, std::nullopt), step(302, 500, MEDIUM, MEDIUM_FRAME)}, toMedium, {}},
        {"elsewhere before the mark",
         {step(0, 100, ELSEWHERE), step(102, 200, MEDIUM, MEDIUM_FRAME), step(202, 300, ELSEWHERE),
          step(302, 500, MEDIUM, MEDIUM_FRAME)},
         toMedium,
         {"800 x 450 at (100, 100) from 0 to 100 ms"},
         2},
        {"elsewhere at the end",
         {step(0, 100, MEDIUM, MEDIUM_FRAME), step(102, 500, ELSEWHERE)},
         toMedium,
         {"800 x 450 at (100, 100) from 102 to 600 ms"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.rule);
        // The reading time of 600 ms shows only where the last step strays, as that step has no
        // next one to end it: last seen at 500 ms, it is still told as standing to 600. With
        // `from` at 2, times count from the step at 202 ms, so 202 to 302 reads as 0 to 100.
        EXPECT_THAT(describe(strayPlaces(each.trail, each.from, START + 600ms, each.destination)),
                    testing::ElementsAreArray(each.strays));
    }
}

TEST(StrayPlaces, StandsGiveEveryShownPlaceFromTheMarkOnWithoutTheStandingTime) {
    // The first place was seen at a single look, 0 ms long, which is enough when no standing time
    // is asked for. The hidden step gives no stand, yet its start at 2 ms still ends the one
    // before.
    const std::vector<WindowStep> trail{step(0, 0, ELSEWHERE), step(2, 2, std::nullopt), step(4, 10, MEDIUM)};
    EXPECT_THAT(
        describe(stands(trail, 0, START + 20ms)),
        testing::ElementsAre("800 x 450 at (100, 100) from 0 to 2 ms", "1280 x 720 at (43, 31) from 4 to 20 ms"));
    // The hidden step at 2 ms is now the first looked at and sets the zero, so MEDIUM, from 4 to
    // 20 ms, reads as 2 to 18.
    EXPECT_THAT(describe(stands(trail, 1, START + 20ms)),
                testing::ElementsAre("1280 x 720 at (43, 31) from 2 to 18 ms"));
    // A mark just past the last of the three steps is allowed and finds nothing, as when no step
    // has followed it yet.
    EXPECT_THAT(stands(trail, 3, START + 20ms), testing::IsEmpty());
}

} // namespace
} // namespace runevale
