#include "tests/shells/desktop/ChildProcess.h"

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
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

} // namespace

ChildProcess::ChildProcess(const Options& options) {
    std::vector<std::string> command = options.command;
    std::vector<std::string> environment = environmentWith(options.environment);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, options.output.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // A group of its own, so that whatever it starts in turn ends with it.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    if (options.sharedDescriptor)
        fcntl(*options.sharedDescriptor, F_SETFD, 0);
    const int status = posix_spawnp(&mPid, command.front().c_str(), &actions, &attributes, pointersTo(command).data(),
                                    pointersTo(environment).data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (options.sharedDescriptor)
        fcntl(*options.sharedDescriptor, F_SETFD, FD_CLOEXEC);
    if (status != 0) {
        mPid = -1;
        throw std::runtime_error("cannot start " + command.front() + ": " + std::strerror(status));
    }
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

std::optional<int> ChildProcess::stop(std::chrono::milliseconds patience) {
    if (isRunning())
        kill(mPid, SIGTERM);
    for (const auto until = std::chrono::steady_clock::now() + patience; std::chrono::steady_clock::now() < until;) {
        if (!isRunning())
            return mExitStatus;
        std::this_thread::sleep_for(20ms);
    }
    kill(-mGroup, SIGKILL);
    reap(0);
    return std::nullopt;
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
