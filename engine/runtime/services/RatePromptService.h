#pragma once

#include "engine/runtime/services/ReportingService.h"

#include <string>

namespace engine {

enum class RatePromptReport { RateSelected, LaterSelected, NeverSelected, NetworkUnavailable, Displayed };

struct RatePromptSetup {
    std::string storeId;
    std::string title;
    std::string message;
    std::string rateNowLabel;
    std::string rateLaterLabel;
    std::string rateNeverLabel;
    // What must have passed before the prompt shows, and before it asks again.
    int launches = 0;
    int events = 0;
    int days = 0;
    int daysBeforeReminding = 0;
};

/// The platform's rate-this-app prompt, which decides by itself when to show. This form is the one of a platform that
/// has none.
class RatePromptService : public ReportingService<RatePromptReport> {
public:
    virtual bool isSupported() const { return false; }
    /// Throws an Error when the prompt cannot be made.
    virtual void create(const RatePromptSetup&) {}
    virtual void resetConditions() {}
    virtual void countEvent() {}
    virtual void countLaunch() {}
};

} // namespace engine
