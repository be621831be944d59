/*
 * Checks, case by case, how much room for a window's inside is left once its frame is taken off
 * the usable area.
 */
#include "engine/runtime/WindowFrame.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(WindowFrame, TheRoomIsWhatTheMonitorsPanelsAndTheReportedFrameLeave) {
    // A 1920 x 1080 monitor with a 40-point panel.
    constexpr Size USABLE{1920, 1040};
    struct Case {
        const char* name;
        std::optional<WindowFrame> reported;
        Size room;
    };
    for (const auto& [name, reported, room] :
         {Case{"none reported yet: a usual title bar and borders", std::nullopt, {1912, 996}},
          Case{"a window that draws its own title bar",
               WindowFrame{.top = 0, .left = 1, .bottom = 1, .right = 1},
               {1918, 1039}},
          Case{"a borderless window", WindowFrame{}, USABLE},
          Case{"an ordinary frame", WindowFrame{.top = 30, .left = 2, .bottom = 3, .right = 2}, {1916, 1007}}}) {
        // The ordinary frame leaves 1920 - 2 - 2 = 1916 by 1040 - 30 - 3 = 1007. A reported frame
        // of zeros takes nothing off, unlike no report at all, for which 8 and 44 are assumed.
        EXPECT_EQ(WindowFrame::room(USABLE, reported), room) << name;
    }
}

} // namespace
} // namespace engine
