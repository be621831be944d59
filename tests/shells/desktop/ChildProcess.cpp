#include "tests/shells/desktop/ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace runevale {
namespace {

using namespace std::chrono_literals;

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
[[noreturn]] void becomeChild(pid_t parent, const char* output, std::optional<int> shared, char* const* command,
                              char* const* environment, int report) {
    // A group of its own, so that whatever it starts in turn ends with it; and it dies with the test, however the
    // test ends.
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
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

} // namespace

ChildProcess::ChildProcess(const Options& options) {
    std::vector<std::string> command = options.command;
    std::vector<std::string> environment = environmentWith(options.environment);
    const std::vector<char*> commandPointers = pointersTo(command);
    const std::vector<char*> environmentPointers = pointersTo(environment);
    const std::string output = options.output.string();
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0)
        throw std::runtime_error("no pipe");
    const pid_t parent = getpid();
    mPid = fork();
    if (mPid == 0)
        becomeChild(parent, output.c_str(), options.sharedDescriptor, commandPointers.data(),
                    environmentPointers.data(), report[1]);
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
}

ChildProcess::~ChildProcess() {
    if (mGroup > 0)
        kill(-mGroup, SIGKILL);
    reap(0);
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
    }
}

} // namespace runevale
