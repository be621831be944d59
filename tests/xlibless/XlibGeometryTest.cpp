// A program with the engine's own answer to the question of a window's size, and without Xlib, as one would be that
// loads Xlib only later, or where nothing else in the process finds it: told so at start-up, as every question of a
// window's size would fail.

#include "engine/runtime/XlibGeometry.h"
#include "engine/data/Error.h"

#include <X11/Xlib.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <tuple>

namespace runevale {
namespace {

using testing::AllOf;
using testing::HasSubstr;

TEST(AProgramWithoutXlib, IsToldThatItCannotFindXlibsQuestionOfAWindowsSize) {
    try {
        engine::XlibGeometry::findXlibs();
        ADD_FAILURE() << "found one";
    } catch (const engine::Error& error) {
        EXPECT_THAT(error.what(), AllOf(HasSubstr("cannot find Xlib's own XGetGeometry"), HasSubstr("libX11")));
    }

    // And a question asked all the same is a window of no size.
    Window root = 1;
    int x = 12345, y = 12345;
    unsigned int width = 54321, height = 54321, border = 54321, depth = 54321;
    EXPECT_EQ(XGetGeometry(nullptr, 1, &root, &x, &y, &width, &height, &border, &depth), 0);
    EXPECT_EQ(std::tie(x, y, width, height, border, depth), std::make_tuple(0, 0, 0U, 0U, 0U, 0U));
}

} // namespace
} // namespace runevale
