#include "engine/runtime/MessageBoxProcess.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <new>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace engine {
namespace {

/// The signals that ask a program to end and that SDL handles, in the game's process and so in the box's.
constexpr std::array ENDING_SIGNALS{SIGTERM, SIGINT};

/// What the game's process and the box's share, in memory that stays shared across the fork.
struct Shared {
    /// The box's process, once it has started.
    std::atomic<pid_t> box = 0;
    /// The signal that asked the game to end while the box showed, or none.
    std::atomic<int> endingSignal = 0;
};
static_assert(std::atomic<pid_t>::is_always_lock_free && std::atomic<int>::is_always_lock_free,
              "what two processes share must not hang on a lock");

Shared* sShared = nullptr;
pid_t sGameProcess = 0;
/// While a box shows: in the game's process, and so in the box's from its start.
std::atomic<bool> sShowing = false;
/// Which of the ending signals the game hears while the box shows, as it does not ignore them, and how it did before.
std::array<bool, ENDING_SIGNALS.size()> sHeard{};
std::array<struct sigaction, ENDING_SIGNALS.size()> sBefore{};

void onEndingSignal(int number) {
    // Whatever the thread that it interrupts was about to read of its last call's failure.
    const int interrupted = errno;
    sShared->endingSignal = number;
    if (const pid_t box = sShared->box; box > 0)
        kill(box, SIGKILL);
    errno = interrupted;
}

/// In every new process that the game's forks, where only what is safe between a fork and an exec may run.
void onForked() {
    if (!sShowing)
        return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The game's process may have gone before the box's could be told to go with it.
    if (getppid() != sGameProcess)
        _exit(EXIT_FAILURE);
    for (std::size_t each = 0; each < ENDING_SIGNALS.size(); ++each)
        if (sHeard[each])
            std::signal(ENDING_SIGNALS[each], SIG_DFL);
    // One of the two processes sees the other's note: either the box is killed, or it ends here.
    sShared->box = getpid();
    if (sShared->endingSignal != 0)
        _exit(EXIT_FAILURE);
}

bool prepared() {
    static const bool done = [] {
        void* const page = mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (page == MAP_FAILED)
            return false;
        sShared = new (page) Shared;
        sGameProcess = getpid();
        return pthread_atfork(nullptr, nullptr, onForked) == 0;
    }();
    return done;
}

} // namespace

MessageBoxProcess::MessageBoxProcess() {
    if (!prepared())
        return;
    sShared->box = 0;
    sShared->endingSignal = 0;
    struct sigaction ending {};
    ending.sa_handler = onEndingSignal;
    sigfillset(&ending.sa_mask);
    ending.sa_flags = SA_RESTART;
    for (std::size_t each = 0; each < ENDING_SIGNALS.size(); ++each) {
        sigaction(ENDING_SIGNALS[each], nullptr, &sBefore[each]);
        sHeard[each] = sBefore[each].sa_handler != SIG_IGN;
        if (sHeard[each])
            sigaction(ENDING_SIGNALS[each], &ending, nullptr);
    }
    sShowing = true;
}

MessageBoxProcess::~MessageBoxProcess() {
    if (!prepared())
        return;
    sShowing = false;
    for (std::size_t each = 0; each < ENDING_SIGNALS.size(); ++each)
        if (sHeard[each])
            sigaction(ENDING_SIGNALS[each], &sBefore[each], nullptr);
    sShared->box = 0;
    if (const int signal = sShared->endingSignal.exchange(0))
        raise(signal);
}

} // namespace engine
