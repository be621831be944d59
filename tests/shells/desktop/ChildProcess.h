#pragma once

#include <chrono>
#include <csignal>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace runevale {

/// A program that a test starts, and ends if it is still running when the test ends, or when the test's process dies.
/// The test's process in turn ends with the test run that started it, and ends what it started on its way.
class ChildProcess {
public:
    struct Options {
        /// The program, found on the path, and its arguments.
        std::vector<std::string> command;
        /// Set on top of this process's environment; an empty value takes the variable away.
        std::map<std::string, std::string> environment;
        /// Where its output and errors go.
        std::filesystem::path output;
        /// A descriptor of ours that it keeps, under the same number.
        std::optional<int> sharedDescriptor;
        /// How it is ended where the test no longer needs it, or the test's process dies first: a program that tidies
        /// up after itself, as an X server removes its socket, had better be asked than killed. It is killed where it
        /// stays.
        int endSignal = SIGKILL;
    };

    explicit ChildProcess(const Options& options);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// Its process's id, which its group has too.
    int pid() const { return mGroup; }
    bool isRunning();
    /// Waits that long for it to end by itself. Gives its exit status, or none where it still runs or died of a signal,
    /// which `killedBy` tells apart.
    std::optional<int> wait(std::chrono::milliseconds patience);
    /// Asks it to end, as the system does at log-out, and waits that long for it. Gives its exit status, or none where
    /// it had to be killed or died of a signal.
    std::optional<int> stop(std::chrono::milliseconds patience);
    /// Sends it a signal, as to stop it for a while and let it go on.
    void signal(int number);
    /// The processes of its group that have not ended, as one has once it has called for its end, however long the
    /// system then takes to tear its threads down: it, and those that it started, which stay in its group unless they
    /// leave it.
    std::vector<int> runningInItsGroup() const;
    /// The signal that it died of, once it has ended by one.
    std::optional<int> killedBy() const { return mKilledBy; }
    /// How long its main thread has run on a core since it started, as the kernel counts it; none once it has ended.
    std::optional<std::chrono::nanoseconds> mainThreadCoreTime() const;
    /// Where each of its threads is while it runs, for a test that finds it still running where it should have ended:
    /// the debugger's account where one is installed, and the kernel's otherwise.
    std::string describeThreads();

private:
    void reap(int options);

    /// Until it has ended and been reaped.
    int mPid = -1;
    /// It and whatever it started.
    int mGroup = -1;
    int mEndSignal;
    std::optional<int> mExitStatus;
    std::optional<int> mKilledBy;
};

} // namespace runevale
