#pragma once

namespace runevale {

/// The rate-this-game prompt where the platform has none: it counts nothing and never shows.
class RatePromptManagerBase {
public:
    virtual ~RatePromptManagerBase() = default;

    virtual void initialize();
    virtual void kill() {}
    virtual bool ratePromptActive() const { return false; }
    /// Counts one finished stage towards the prompt.
    virtual void incrementEventCounter() {}
    /// Counts one launch towards the prompt.
    virtual void onActivate() {}
};

} // namespace runevale
