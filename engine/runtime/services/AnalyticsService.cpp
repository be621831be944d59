/*
 * Writes analytics events, warnings and errors as lines of the runtime's trace, and drops those
 * that come before `start`.
 */
#include "engine/runtime/services/AnalyticsService.h"

#include "engine/runtime/Runtime.h"

#include <fmt/format.h>

namespace engine {

void AnalyticsService::start(const std::string&, const std::string&, const std::string&) {
    mStarted = true;
}

void AnalyticsService::logEvent(const std::string& name, const Properties& properties) {
    if (!mStarted) {
        return;
    }
    std::string line = "[analytics] " + name;
    for (const auto& property : properties) {
        // The visitor formats whichever type the property holds: event `win` with `stage` at 3
        // gives `[analytics] win stage=3`.
        std::visit([&](const auto& value) { line += fmt::format(" {}={}", property.first, value); }, property.second);
    }
    runtime().trace(line);
}

void AnalyticsService::logWarning(const std::string& text) {
    // Needs `mTracesLog` as well as a start, where an event needs only the start.
    if (mStarted && mTracesLog) {
        runtime().trace("[analytics] warning: " + text);
    }
}

// The second argument is left out of the trace.
void AnalyticsService::logError(const std::string& message, const std::string&) {
    if (mStarted && mTracesLog) {
        runtime().trace("[analytics] error: " + message);
    }
}

} // namespace engine
