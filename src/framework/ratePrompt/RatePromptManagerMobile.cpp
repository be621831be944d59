/*
 * Creates the platform's rate prompt and passes event and launch counts on to it. `mPrompt` is set
 * only after creation succeeds, so the counting calls do nothing before that, where there is no
 * support, and after `kill`.
 */
#include "framework/ratePrompt/RatePromptManagerMobile.h"

#include "Globals.h"
#include "Localize.h"
#include "ServiceSettings.h"
#include "Utils.h"
#include "engine/data/Error.h"
#include "engine/runtime/Runtime.h"

#include <fmt/format.h>

namespace runevale {
namespace {

// Asks for three events but no launches or days, and for one day before a reminder.
RatePromptSetup describePrompt() {
    return {.storeId = ServiceSettings::RATE_PROMPT_STORE_ID,
            .title = Localize("rateprompt_title"),
            .message = Localize("rateprompt_message"),
            .rateNowLabel = Localize("rateprompt_rate_now"),
            .rateLaterLabel = Localize("rateprompt_rate_later"),
            .rateNeverLabel = Localize("rateprompt_rate_never"),
            .launches = 0,
            .events = 3,
            .days = 0,
            .daysBeforeReminding = 1};
}

void logReport(RatePromptReport report) {
    // In the order of RatePromptReport.
    constexpr std::array DESCRIPTIONS{"the player chose to rate", "the player chose later", "the player chose never",
                                      "not shown because the network is unavailable", "showing"};
    Utils::logInfo(fmt::format("Rate prompt: {}", DESCRIPTIONS.at(static_cast<std::size_t>(report))));
}

} // namespace

void RatePromptManagerMobile::initialize() {
    auto& prompt = runtime().service<RatePromptService>();
    // The order matters: an unsupported platform returns before the flag is set. The first
    // supported call sets it even if creation then fails, so creation is tried once per manager,
    // and `kill` doesn't allow another try.
    if (!prompt.isSupported() || std::exchange(mCreationTried, true))
        return;
    try {
        prompt.create(describePrompt());
    } catch (const Error& error) {
        Utils::logWarning(fmt::format("The rate prompt could not be created: {}", error.what()));
        return;
    }
    // Done before `mPrompt` is set, so the reset can't wipe anything counted through this manager.
    if (Globals::ResetRatePrompt)
        prompt.resetConditions();
    prompt.setReportHandler({this, &logReport});
    mPrompt = &prompt;
}

void RatePromptManagerMobile::kill() {
    // The handler is taken off, but the prompt itself isn't released here.
    if (RatePromptService* prompt = std::exchange(mPrompt, nullptr))
        prompt->setReportHandler({});
}

void RatePromptManagerMobile::incrementEventCounter() {
    if (!mPrompt)
        return;
    Utils::logInfo("Rate prompt: counting an event");
    mPrompt->countEvent();
}

void RatePromptManagerMobile::onActivate() {
    if (mPrompt)
        mPrompt->countLaunch();
}

} // namespace runevale
