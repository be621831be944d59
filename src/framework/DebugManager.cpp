/*
 * Keeps recent log lines in a fixed ring and puts fatal errors in front of the player. Which way
 * an error is shown depends on how far the game has started.
 */
#include "framework/DebugManager.h"

#include "Globals.h"
#include "Localize.h"
#include "Utils.h"
#include "engine/core/RunState.h"
#include "engine/runtime/Runtime.h"
#include "framework/GameRoot.h"
#include "framework/ui/ModalDialogManager.h"
#include "framework/ui/PopupManager.h"

#include <algorithm>
#include <cstdlib>

namespace runevale {
namespace {

// Only the room reserved in advance: a longer line is still kept whole, and its string grows.
constexpr std::size_t LONGEST_ORDINARY_LINE = 256;

const RunReset reset{[] { DebugManager::getInstance().clear(); }};

void endWithNativeMessage(const std::string& errorText) {
    // Not localised: the texts may be what failed to load.
    runtime().host().showMessageBox("Runevale", "Runevale cannot start.\n\n" + errorText);
    runtime().quit(EXIT_FAILURE);
}

} // namespace

DebugManager& DebugManager::getInstance() {
    static DebugManager instance;
    return instance;
}

DebugManager::DebugManager() {
    for (std::string& line : mMessageBuffer)
        line.reserve(LONGEST_ORDINARY_LINE);
}

void DebugManager::addDebugText(std::string_view line) {
    mMessageBuffer[mNumMessagesAdded++ % MAX_MESSAGES] = line;
}

std::string DebugManager::debugLogMessages() const {
    std::string text;
    // After 52 lines, age 1 reads slot 1 and age 50 reads slot 2, the oldest kept. The minimum
    // stops the walk before slots not yet written since the last `clear`.
    for (std::size_t age = 1; age <= std::min(mNumMessagesAdded, MAX_MESSAGES); ++age)
        text += mMessageBuffer[(mNumMessagesAdded - age) % MAX_MESSAGES] + '\n';
    return text;
}

void DebugManager::show(const std::string& errorText) {
    if (!Globals::Theme) {
        endWithNativeMessage(errorText);
        return;
    }
    // Both lie above the popups.
    Globals::Game->getRenderLayer(RenderLayer::LOADING)->setVisible(false);
    ModalDialogManager::getInstance().abandonAll();

    // The popup already showing stays as it is, and the error text is not added to it.
    if (Globals::ShowingSavesDisabledPopup) {
        Utils::logInfo("Supposed to show a release build error popup, but already showing the saves disabled popup so "
                       "doing nothing");
        return;
    }
    PopupManager::getInstance().showFatalMessage(Localize("release_build_error_message") + "\n\n" + errorText);
    Utils::logInfo("Showing the release build error popup message");
}

} // namespace runevale
