/*
 * Collects clean-up work during a run and carries it out in endRun. Actions run once and are
 * dropped, whereas resets stay registered for every later run.
 */
#include "engine/core/RunState.h"

#include "engine/core/Object.h"

#include <vector>

namespace engine {

namespace {

// A local static exists from its first use, so RunReset objects at namespace scope can register in
// whatever order files are initialised.
std::vector<void (*)()>& resets() {
    static std::vector<void (*)()> functions;
    return functions;
}

std::vector<std::function<void()>>& endOfRunActions() {
    static std::vector<std::function<void()>> actions;
    return actions;
}

// Cleaning up may well touch run state again, and so register further actions.
void runEndOfRunActions() {
    do {
        while (!endOfRunActions().empty()) {
            // Taken off the list before the call, as the action may itself add to the list.
            const std::function<void()> action = std::move(endOfRunActions().back());
            endOfRunActions().pop_back();
            action();
        }
        Object::freeUnreferenced();
    } while (!endOfRunActions().empty());
}

} // namespace

RunReset::RunReset(void (*reset)()) {
    resets().push_back(reset);
}

void atEndOfRun(std::function<void()> action) {
    endOfRunActions().push_back(std::move(action));
}

void endRun() {
    runEndOfRunActions();
    for (const auto reset : resets()) {
        reset();
    }
    runEndOfRunActions();
}

} // namespace engine
