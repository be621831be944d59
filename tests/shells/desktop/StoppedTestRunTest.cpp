// A run of the window tests that is stopped half way, as a developer stops the test runner: its tests end with it, and
// take their X servers with them, sockets and all; and what they could not tidy up is tidied at the next run.

#include "tests/shells/desktop/ChildProcess.h"
#include "tests/shells/desktop/VirtualScreen.h"
#include "tests/shells/desktop/WindowTestSupport.h"
#include "tests/support/engine/TemporaryDirectory.h"

#include <cstdlib>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace runevale {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr const char* REPORT_VARIABLE = "RUNEVALE_HELD_SCREEN_REPORT";
constexpr auto START_TIME = 30s;
/// Far less than the tests that it holds would have run, and more than a busy machine may take to end an X server.
constexpr auto END_TIME = 12s;
constexpr auto HOLD_TIME = 60s;

/// What a test that holds a screen says of itself.
struct Holder {
    int pid = 0;
    std::string display;
    std::filesystem::path folder;
};

std::optional<Holder> readReport(const std::filesystem::path& report) {
    Holder holder;
    std::ifstream file(report);
    if (!(file >> holder.pid >> holder.display >> holder.folder))
        return std::nullopt;
    return holder;
}

std::filesystem::path socketOf(const std::string& display) {
    return "/tmp/.X11-unix/X" + display.substr(1);
}

/// The socket of a display's server, as a file of its own: another server that takes the display number once the first
/// has gone makes a new one, which may reuse the number of the file but not its time of making.
struct SocketFile {
    ino_t number = 0;
    std::int64_t madeAt = 0;
    bool operator==(const SocketFile&) const = default;
};

std::optional<SocketFile> socketFile(const std::string& display) {
    struct stat status {};
    if (stat(socketOf(display).c_str(), &status) != 0)
        return std::nullopt;
    return SocketFile{status.st_ino, status.st_ctim.tv_sec * 1'000'000'000 + status.st_ctim.tv_nsec};
}

/// Where the server has gone and left its socket behind. Tests that run beside this one may start servers of their
/// own on the number that it freed.
bool leftItsSocket(const std::string& display, const SocketFile& socket) {
    return socketFile(display) == socket;
}

/// A test run of one test, which holds a screen, under a shell that stands in for the test runner.
class HeldScreen {
public:
    explicit HeldScreen(const std::filesystem::path& report)
        : mReport(report),
          mRunner({.command = {"sh", "-c", "\"$0\" --gtest_also_run_disabled_tests --gtest_filter=$1 & wait",
                               std::filesystem::read_symlink("/proc/self/exe").string(),
                               "AStoppedTestRun.DISABLED_HoldsAScreen"},
                   .environment = {{REPORT_VARIABLE, report.string()}},
                   .output = report.parent_path() / (report.filename().string() + ".log")}) {
        if (!eventually([&] { return (mHolder = readReport(report)).has_value(); }, START_TIME))
            throw std::runtime_error("the test that holds a screen did not start");
    }

    const Holder& holder() const { return *mHolder; }
    void killRunner() { mRunner.signal(SIGKILL); }
    /// Lets the test end by itself.
    void release() { std::filesystem::remove(mReport); }

private:
    std::filesystem::path mReport;
    ChildProcess mRunner;
    std::optional<Holder> mHolder;
};

TEST(AStoppedTestRun, DISABLED_HoldsAScreen) {
    const char* report = std::getenv(REPORT_VARIABLE);
    ASSERT_NE(report, nullptr);
    const engine::TemporaryDirectory data;
    const VirtualScreen screen(640, 480, VirtualScreen::Manager::None, data.path());
    std::ofstream(report) << getpid() << " " << screen.name() << " " << data.path().string() << "\n";
    eventually([&] { return !std::filesystem::exists(report); }, HOLD_TIME);
}

TEST(AStoppedTestRun, EndsItsTestsAndTheirServersAndTheNextRunClearsTheirFolders) {
    const engine::TemporaryDirectory reports;
    HeldScreen stopped(reports.path() / "stopped");
    const Holder holder = stopped.holder();
    const std::optional<SocketFile> socket = socketFile(holder.display);
    ASSERT_TRUE(socket.has_value());
    ASSERT_TRUE(std::filesystem::exists(holder.folder));

    stopped.killRunner();
    EXPECT_TRUE(eventually([&] { return engine::hasEnded(holder.pid); }, END_TIME)) << "the test went on running";
    EXPECT_TRUE(eventually([&] { return !leftItsSocket(holder.display, *socket); }, END_TIME))
        << "the X server went on running, or left its socket";

    // Killed, the test could not remove its folder; any test's process that starts later may.
    HeldScreen next(reports.path() / "next");
    const std::optional<SocketFile> nextSocket = socketFile(next.holder().display);
    ASSERT_TRUE(nextSocket.has_value());
    EXPECT_FALSE(std::filesystem::exists(holder.folder));
    EXPECT_TRUE(std::filesystem::exists(next.holder().folder));
    next.release();
    EXPECT_TRUE(eventually([&] { return engine::hasEnded(next.holder().pid); }, END_TIME));
    EXPECT_FALSE(std::filesystem::exists(next.holder().folder));
    EXPECT_TRUE(eventually([&] { return !leftItsSocket(next.holder().display, *nextSocket); }, END_TIME));
}

} // namespace
} // namespace runevale
