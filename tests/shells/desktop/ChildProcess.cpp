#include "tests/shells/desktop/ChildProcess.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <time.h>
#include <unistd.h>

extern char** environ;

namespace runevale {
namespace {

using namespace std::chrono_literals;

constexpr std::array ENDING_SIGNALS{SIGTERM, SIGINT, SIGHUP};
/// More programs than any test runs at once.
constexpr std::size_t MOST_RUNNING = 64;
// An X server ends within milliseconds of being asked, but a busy machine may hold it up for seconds; one that is
// killed leaves its socket behind.
constexpr auto ASKED_END_TIME = 10s;
/// The same as the test's process ends, in looks that a signal handler can make.
constexpr auto ENDING_LOOK = 20ms;
constexpr timespec ENDING_LOOK_INTERVAL{0, std::chrono::nanoseconds(ENDING_LOOK).count()};
constexpr int ENDING_LOOKS = ASKED_END_TIME / ENDING_LOOK;

/// The groups of the programs that run, for a signal handler to end: a slot is free where it holds 0.
std::array<std::atomic<pid_t>, MOST_RUNNING> sRunning{};

void remember(pid_t group) {
    for (std::atomic<pid_t>& slot : sRunning)
        if (pid_t free = 0; slot.compare_exchange_strong(free, group))
            return;
}

void forget(pid_t group) {
    for (std::atomic<pid_t>& slot : sRunning)
        if (pid_t held = group; slot.compare_exchange_strong(held, 0))
            return;
}

bool anyRuns() {
    bool runs = false;
    for (const std::atomic<pid_t>& slot : sRunning)
        if (const pid_t group = slot; group > 0 && waitpid(group, nullptr, WNOHANG) == 0)
            runs = true;
    return runs;
}

/// Asks every program to end, kills those that stay, and ends this process as the signal would have. Only calls that
/// are safe in a signal handler.
void endTogether(int number) {
    for (const std::atomic<pid_t>& slot : sRunning)
        if (const pid_t group = slot; group > 0)
            kill(-group, SIGTERM);
    for (int look = 0; look < ENDING_LOOKS && anyRuns(); ++look)
        nanosleep(&ENDING_LOOK_INTERVAL, nullptr);
    for (const std::atomic<pid_t>& slot : sRunning)
        if (const pid_t group = slot; group > 0)
            kill(-group, SIGKILL);
    signal(number, SIG_DFL);
    raise(number);
}

/// Without this, a test run that is stopped leaves its tests running to their end, and their programs with them.
[[maybe_unused]] const bool sEndsWithItsParent = [] {
    const pid_t parent = getppid();
    struct sigaction ending {};
    ending.sa_handler = endTogether;
    sigfillset(&ending.sa_mask);
    for (const int number : ENDING_SIGNALS)
        sigaction(number, &ending, nullptr);
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The parent may have gone before it could be told to send the signal.
    if (getppid() != parent)
        raise(SIGTERM);
    return true;
}();

/// Holds the ending signals back while it lives, so that none comes between the start of a program and its record.
class EndingHeldBack {
public:
    EndingHeldBack() {
        sigset_t held;
        sigemptyset(&held);
        for (const int number : ENDING_SIGNALS)
            sigaddset(&held, number);
        pthread_sigmask(SIG_BLOCK, &held, &mBefore);
    }
    EndingHeldBack(const EndingHeldBack&) = delete;
    EndingHeldBack& operator=(const EndingHeldBack&) = delete;
    ~EndingHeldBack() { pthread_sigmask(SIG_SETMASK, &mBefore, nullptr); }

    const sigset_t& before() const { return mBefore; }

private:
    sigset_t mBefore;
};

std::vector<std::string> environmentWith(const std::map<std::string, std::string>& changes) {
    std::vector<std::string> variables;
    for (char** each = environ; *each; ++each) {
        const std::string_view variable = *each;
        if (!changes.contains(std::string(variable.substr(0, variable.find('=')))))
            variables.emplace_back(variable);
    }
    for (const auto& [name, value] : changes)
        if (!value.empty())
            variables.push_back(name + "=" + value);
    return variables;
}

std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

/// In the new process, where only calls that are safe between fork and exec may run. Reports a failure on `report`.
[[noreturn]] void becomeChild(pid_t parent, const char* output, std::optional<int> shared, int endSignal,
                              char* const* command, char* const* environment, int report, const sigset_t& mask) {
    // The test's handlers are not the program's; nor is a broken pipe ignored that a test runner or shell ignores, as
    // a player's session leaves it.
    for (const int number : ENDING_SIGNALS)
        signal(number, SIG_DFL);
    signal(SIGPIPE, SIG_DFL);
    pthread_sigmask(SIG_SETMASK, &mask, nullptr);
    // A group of its own, so that whatever it starts in turn ends with it; and it dies with the test, however the
    // test ends.
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, endSignal);
    if (getppid() != parent)
        _exit(127);
    const int input = open("/dev/null", O_RDONLY);
    const int log = open(output, O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (input < 0 || log < 0 || dup2(input, STDIN_FILENO) < 0 || dup2(log, STDOUT_FILENO) < 0 ||
        dup2(log, STDERR_FILENO) < 0 || (shared && fcntl(*shared, F_SETFD, 0) != 0)) {
        const int error = errno;
        (void)!write(report, &error, sizeof error);
        _exit(127);
    }
    execvpe(command[0], command, environment);
    const int error = errno;
    (void)!write(report, &error, sizeof error);
    _exit(127);
}

/// The whole of a process's file under /proc, or nothing where it cannot be read, as where the process ends meanwhile:
/// a failed read is one that the file stream's buffer reports by throwing.
std::string readOfProcess(const std::filesystem::path& path) {
    std::ifstream file(path);
    try {
        return std::string(std::istreambuf_iterator<char>(file), {});
    } catch (const std::ios_base::failure&) {
        return {};
    }
}

} // namespace

ChildProcess::ChildProcess(const Options& options) : mEndSignal(options.endSignal) {
    std::vector<std::string> command = options.command;
    std::vector<std::string> environment = environmentWith(options.environment);
    const std::vector<char*> commandPointers = pointersTo(command);
    const std::vector<char*> environmentPointers = pointersTo(environment);
    const std::string output = options.output.string();
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0)
        throw std::runtime_error("no pipe");
    const pid_t parent = getpid();
    const EndingHeldBack held;
    mPid = fork();
    if (mPid == 0)
        becomeChild(parent, output.c_str(), options.sharedDescriptor, options.endSignal, commandPointers.data(),
                    environmentPointers.data(), report[1], held.before());
    close(report[1]);
    int error = mPid < 0 ? errno : 0;
    const bool failed = mPid < 0 || read(report[0], &error, sizeof error) == sizeof error;
    close(report[0]);
    if (failed) {
        reap(0);
        mPid = -1;
        throw std::runtime_error("cannot start " + command.front() + ": " + std::strerror(error));
    }
    // Also here, so that no signal to the group can come before the child has made it.
    setpgid(mPid, mPid);
    mGroup = mPid;
    remember(mGroup);
}

ChildProcess::~ChildProcess() {
    if (mEndSignal != SIGKILL && isRunning()) {
        kill(mPid, mEndSignal);
        wait(ASKED_END_TIME);
    }
    if (mGroup > 0)
        kill(-mGroup, SIGKILL);
    reap(0);
    if (mGroup > 0)
        forget(mGroup);
}

bool ChildProcess::isRunning() {
    reap(WNOHANG);
    return mPid > 0;
}

std::optional<int> ChildProcess::wait(std::chrono::milliseconds patience) {
    for (const auto until = std::chrono::steady_clock::now() + patience; std::chrono::steady_clock::now() < until;) {
        if (!isRunning())
            return mExitStatus;
        std::this_thread::sleep_for(20ms);
    }
    return isRunning() ? std::nullopt : mExitStatus;
}

std::optional<int> ChildProcess::stop(std::chrono::milliseconds patience) {
    if (isRunning())
        kill(mPid, SIGTERM);
    if (!wait(patience) && isRunning()) {
        kill(-mGroup, SIGKILL);
        reap(0);
        return std::nullopt;
    }
    return mExitStatus;
}

std::optional<std::chrono::nanoseconds> ChildProcess::mainThreadCoreTime() const {
    if (mPid <= 0)
        return std::nullopt;
    // In nanoseconds, where the thread's times in its status go by the clock's ticks.
    const std::string process = std::to_string(mPid);
    std::ifstream counts("/proc/" + process + "/task/" + process + "/schedstat");
    long long running = 0;
    if (!(counts >> running))
        return std::nullopt;
    return std::chrono::nanoseconds(running);
}

std::string ChildProcess::describeThreads() {
    if (!isRunning())
        return "it has ended";
    std::string text;
    if (std::filesystem::exists("/usr/bin/gdb")) {
        const std::string command =
            "timeout 60 /usr/bin/gdb -batch -p " + std::to_string(mPid) + " -ex 'thread apply all bt' 2>&1";
        if (FILE* debugger = popen(command.c_str(), "r")) {
            std::array<char, 4096> chunk{};
            for (std::size_t read; (read = std::fread(chunk.data(), 1, chunk.size(), debugger)) > 0;)
                text.append(chunk.data(), read);
            pclose(debugger);
        }
    }
    const std::filesystem::path tasks = "/proc/" + std::to_string(mPid) + "/task";
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error))
        for (const char* part : {"comm", "syscall", "stack"})
            text += task.path().filename().string() + " " + part + ": " + readOfProcess(task.path() / part) + "\n";
    return text;
}

std::vector<int> ChildProcess::runningInItsGroup() const {
    std::vector<int> running;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        // The name stands in brackets, and may hold anything; the state and the parent's and the group's ids follow.
        const std::string status = readOfProcess(entry.path() / "stat");
        const std::size_t afterName = status.rfind(')');
        std::istringstream fields(afterName == std::string::npos ? "" : status.substr(afterName + 1));
        std::string state;
        int parent = 0, group = 0;
        if (fields >> state >> parent >> group && group == mGroup && state != "Z")
            running.push_back(std::stoi(name));
    }
    return running;
}

void ChildProcess::signal(int number) {
    if (isRunning())
        kill(mPid, number);
}

void ChildProcess::reap(int options) {
    int status = 0;
    if (mPid > 0 && waitpid(mPid, &status, options) == mPid) {
        mPid = -1;
        if (WIFEXITED(status))
            mExitStatus = WEXITSTATUS(status);
        if (WIFSIGNALED(status))
            mKilledBy = WTERMSIG(status);
    }
}

} // namespace runevale
