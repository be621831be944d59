// How long a player waits on the desktop edition's window, on an X server that draws into memory: for the window to
// show once the game has made it, in the black of the shown window for its first picture, and after F11 for the
// picture of the window that it leaves full screen for. The window tests bound these only by when a game seems to
// hang; the figures live here.

#include "tests/shells/desktop/ChildProcess.h"
#include "tests/shells/desktop/VirtualScreen.h"
#include "tests/shells/desktop/WindowTestSupport.h"
#include "tests/shells/desktop/WindowTrail.h"
#include "tests/shells/trails/StartUpPicture.h"
#include "tests/support/engine/TemporaryDirectory.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace runevale {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Manager = VirtualScreen::Manager;

constexpr auto LAUNCH_TIME = 60s;
constexpr auto CHANGE_TIME = 10s;
constexpr int SCREEN_WIDTH = 1366;
constexpr int SCREEN_HEIGHT = 768;
constexpr ScreenBox MEDIUM_WINDOW{0, 0, 1280, 720};
constexpr const char* MENU_LOADED = "DesktopShell - the stored window mode applies";

double milliseconds(Clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

/// A new account's game in full screen, followed from before its window exists.
struct Launch {
    Launch(const VirtualScreen& screen, const std::filesystem::path& data)
        : log(data / fmt::format("game{}.log", ++launches)), trail(screen.name(), "runevale"),
          process({.command = {RUNEVALE_DESKTOP_PROGRAM},
                   .environment = playerEnvironment(screen.name(), data),
                   .output = log}) {}

    /// The first picture that shows the start-up picture whole and centred on the screen.
    std::optional<WindowTrail::Picture> firstPicture(const ScreenBox& screen) const {
        for (const WindowTrail::Picture& each : trail.pictures())
            if (each.probe.inside == screen && showsStartUpPictureWholeAndCentred(each.probe))
                return each;
        return std::nullopt;
    }

    std::optional<Clock::time_point> firstShown() const {
        for (const WindowTrail::Step& step : trail.steps())
            if (step.inside)
                return step.at;
        return std::nullopt;
    }

    static inline int launches = 0;
    std::filesystem::path log;
    WindowTrail trail;
    ChildProcess process;
};

/// From the window's showing to its first picture, as iteration time; from its making to its showing beside it.
void window_first_picture(benchmark::State& state, Manager manager) {
    const engine::TemporaryDirectory data;
    const VirtualScreen screen(SCREEN_WIDTH, SCREEN_HEIGHT, manager, data.path());
    double made = 0;
    for (auto _ : state) {
        const engine::TemporaryDirectory account;
        const Launch game(screen, account.path());
        std::optional<WindowTrail::Picture> first;
        if (!eventually([&] { return (first = game.firstPicture(screen.bounds())).has_value(); }, LAUNCH_TIME)) {
            state.SkipWithError("no start-up picture");
            break;
        }
        const Clock::time_point shown = *game.firstShown();
        state.SetIterationTime(milliseconds(first->at - shown) / 1000);
        made += milliseconds(shown - *game.trail.foundAt());
    }
    state.counters["made_to_shown_ms"] = benchmark::Counter(made, benchmark::Counter::kAvgIterations);
}

/// From F11 on the menu in full screen to the first picture of the medium window that stands drawn for its size.
void window_after_f11(benchmark::State& state, Manager manager) {
    const engine::TemporaryDirectory data;
    VirtualScreen screen(SCREEN_WIDTH, SCREEN_HEIGHT, manager, data.path());
    for (auto _ : state) {
        const engine::TemporaryDirectory account;
        const Launch game(screen, account.path());
        const auto window = [&] { return game.trail.window(); };
        if (!eventually([&] { return readText(game.log).find(MENU_LOADED) != std::string::npos; }, LAUNCH_TIME) ||
            !eventually([&] { return window() && screen.inside(*window()) == screen.bounds(); }, CHANGE_TIME)) {
            state.SkipWithError("the game did not reach its menu in full screen");
            break;
        }
        std::this_thread::sleep_for(500ms);
        const std::size_t before = game.trail.pictures().size();
        const Clock::time_point pressed = Clock::now();
        screen.press(*window(), "F11");
        std::optional<Clock::time_point> drawn;
        const auto drawnForTheWindow = [&] {
            const std::vector<WindowTrail::Picture> pictures = game.trail.pictures();
            for (std::size_t each = before; each < pictures.size(); ++each)
                if (pictures[each].probe.inside.width == MEDIUM_WINDOW.width &&
                    pictures[each].probe.inside.height == MEDIUM_WINDOW.height && !isBlack(pictures[each].probe)) {
                    drawn = pictures[each].at;
                    return true;
                }
            return false;
        };
        if (!eventually(drawnForTheWindow, CHANGE_TIME)) {
            state.SkipWithError("no picture in the medium window");
            break;
        }
        state.SetIterationTime(milliseconds(*drawn - pressed) / 1000);
    }
}

BENCHMARK_CAPTURE(window_first_picture, without_a_manager, Manager::None)->UseManualTime()->Iterations(10);
BENCHMARK_CAPTURE(window_first_picture, under_openbox, Manager::Openbox)->UseManualTime()->Iterations(10);
BENCHMARK_CAPTURE(window_after_f11, without_a_manager, Manager::None)->UseManualTime()->Iterations(5);
BENCHMARK_CAPTURE(window_after_f11, under_openbox, Manager::Openbox)->UseManualTime()->Iterations(5);

} // namespace
} // namespace runevale
