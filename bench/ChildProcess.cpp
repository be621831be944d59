/*
 * Starts a sibling program with its stderr on a pipe, then times it by reading that pipe until an
 * expected line comes. The destructor kills the child and reaps it.
 */
#include "bench/ChildProcess.h"

#include "engine/data/Error.h"
#include "engine/data/Text.h"

#include <array>
#include <csignal>
#include <fcntl.h>
#include <fmt/format.h>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {

ChildProcess::ChildProcess(const std::string& program) {
    std::string path = std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
    std::array<int, 2> ends{};
    // Both ends close by themselves in the child on exec. The copy that adddup2 puts on stderr
    // does not carry the flag, so it stays open.
    if (pipe2(ends.data(), O_CLOEXEC) != 0) {
        throw Error("Cannot make a pipe");
    }
    setenv("XDG_DATA_HOME", mDataHome.path().c_str(), 1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    const std::array<char*, 2> arguments{path.data(), nullptr};
    const int failure = posix_spawn(&mProcess, path.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this copy of the writing end were open, fgets would never see the end of the output
    // after the child has died.
    close(ends[1]);
    if (failure) {
        close(ends[0]);
        throw Error("Cannot start " + path);
    }
    mErrorOutput = fdopen(ends[0], "r");
}

ChildProcess::~ChildProcess() {
    kill(mProcess, SIGKILL);
    waitpid(mProcess, nullptr, 0);
    std::fclose(mErrorOutput);
}

double ChildProcess::waitForLine(std::string_view text) {
    // A line longer than 4095 characters arrives in pieces, and text that straddles two of them is
    // not found.
    for (std::array<char, 4096> line{}; std::fgets(line.data(), line.size(), mErrorOutput);) {
        if (contains(line.data(), text)) {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - mStart).count();
        }
    }
    throw Error(fmt::format("The program ended without saying \"{}\"", text));
}

double ChildProcess::megabytesOf(pid_t process, std::string_view figure) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == figure) {
            status >> kilobytes;
        }
    }
    // The kernel gives kilobytes, so 51200 becomes 50. A figure that is not found gives 0.
    return kilobytes / 1024;
}

} // namespace engine
