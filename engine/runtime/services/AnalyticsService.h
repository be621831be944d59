#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

/// The platform's analytics service. This form sends nothing anywhere: once started it writes events to the debug
/// output.
class AnalyticsService {
public:
    using Properties = std::map<std::string, std::variant<int, std::string>>;

    virtual ~AnalyticsService() = default;

    virtual void start(const std::string& gameId, const std::string& gameKey, const std::string& gameVersion);
    /// Whether warnings and error reports are echoed to the debug output as well.
    virtual void setTraceLog(bool trace) { mTracesLog = trace; }
    virtual void logEvent(const std::string& name, const Properties& properties);
    virtual void logWarning(const std::string& text);
    virtual void logError(const std::string& message, const std::string& details);

private:
    bool mStarted = false;
    bool mTracesLog = false;
};

} // namespace engine
