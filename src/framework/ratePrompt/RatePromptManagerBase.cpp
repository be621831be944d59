/*
 * Logs the start of a rate prompt manager that does nothing else.
 */
#include "framework/ratePrompt/RatePromptManagerBase.h"

#include "Utils.h"

namespace runevale {

void RatePromptManagerBase::initialize() {
    Utils::logInfo("RatePromptManagerBase initialized");
}

} // namespace runevale
