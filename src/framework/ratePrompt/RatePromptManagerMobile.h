#pragma once

#include "Common.h"
#include "engine/runtime/services/RatePromptService.h"
#include "framework/ratePrompt/RatePromptManagerBase.h"

namespace runevale {

/// Sets the platform's rate prompt up and feeds its counters; the prompt itself decides when to show.
class RatePromptManagerMobile : public RatePromptManagerBase, public Owner {
public:
    void initialize() override;
    void kill() override;
    bool ratePromptActive() const override { return mPrompt != nullptr; }
    void incrementEventCounter() override;
    void onActivate() override;

private:
    RatePromptService* mPrompt = nullptr;
    /// Creation is tried once, whether or not it works.
    bool mCreationTried = false;
};

using RatePromptManagerIos = RatePromptManagerMobile;
using RatePromptManagerAndroid = RatePromptManagerMobile;

} // namespace runevale
