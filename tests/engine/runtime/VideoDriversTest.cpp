/*
 * Asks SDL for a video driver that does not exist and checks that the error names it, gives SDL's
 * reason and lists the drivers built in.
 */
#include "engine/runtime/VideoDrivers.h"
#include "engine/data/Error.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::HasSubstr;

TEST(VideoDrivers, ANamedDriverThatCannotStartIsNamedWithSDLsReasonAndTheDriversOfTheBuild) {
    // Once started, SDL's video starts again on the driver that it has, whatever is named.
    if (SDL_WasInit(SDL_INIT_VIDEO))
        GTEST_SKIP() << "SDL's video already runs in this process";
    const char* const named = std::getenv("SDL_VIDEODRIVER");
    // Copied, because the setenv below may invalidate the pointer that getenv gave.
    const std::optional<std::string> before = named ? std::optional<std::string>(named) : std::nullopt;
    setenv("SDL_VIDEODRIVER", "nonsense", 1);
    std::string said;
    try {
        VideoDrivers::startForWindows();
    } catch (const Error& error) {
        said = error.what();
    }
    // Restored before any check, so later tests in this process see the environment as it was.
    before ? setenv("SDL_VIDEODRIVER", before->c_str(), 1) : unsetenv("SDL_VIDEODRIVER");

    EXPECT_THAT(said, HasSubstr("cannot start the video driver nonsense: " + std::string(SDL_GetError())));
    EXPECT_THAT(said, testing::Not(HasSubstr("display")));
    for (int index = 0; index < SDL_GetNumVideoDrivers(); ++index)
        EXPECT_THAT(said, HasSubstr(SDL_GetVideoDriver(index)));
}

} // namespace
} // namespace engine
