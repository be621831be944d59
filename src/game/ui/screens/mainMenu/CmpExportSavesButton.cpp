/*
 * Offers the player's exported profile to the host's save dialog when the button is released, then
 * logs the outcome. OnFileDialogCB brackets the dialog, with true before it opens and false as
 * soon as its result arrives, whatever that is. Only a failure brings up a message.
 */
#include "game/ui/screens/mainMenu/CmpExportSavesButton.h"

#include "Constants.h"
#include "Globals.h"
#include "Localize.h"
#include "Shell.h"
#include "Utils.h"
#include "analytics/flox/FloxEventType.h"
#include "analytics/flox/FloxLog.h"
#include "engine/runtime/Runtime.h"
#include "framework/PlayerDataManager.h"
#include "game/ui/dialogs/DialogMessageWithOkayButton.h"

namespace runevale {

CmpExportSavesButton::CmpExportSavesButton(int customWidth, int customHeight)
    : CmpRawReleaseButton(customWidth, customHeight) {
    setLabel(Localize("button_save_export"));
}

void CmpExportSavesButton::onRawRelease() {
    disarm();
    // The call is a toggle, so without the test for full screen it would switch full screen on
    // instead of leaving it.
    if (Constants::IS_WEB_BUILD && runtime().host().isFullscreen())
        Constants::MAIN_CLASS->toggleFullscreen();

    Utils::logInfo("Player clicked export save button");
    OnFileDialogCB(true);
    runtime().host().saveFile(Localize("button_save_export"), SAVE_FILE_EXPORT_IMPORT_NAME,
                              Globals::PlayerData->getExportSaveData(),
                              {this, &CmpExportSavesButton::fileDialogClosedCB});
}

void CmpExportSavesButton::fileDialogClosedCB(const FileResult& result) {
    OnFileDialogCB(false);
    if (result.status == FileResult::Status::Done) {
        Utils::logInfo("Exported the saves to " + result.path);
        if (Constants::LOG_ANALYTICS)
            FloxLog::logEvent(FloxEventType::SAVE_DATA_EXPORTED);
    } else if (result.status == FileResult::Status::Failed) {
        // A status other than Done or Failed ends without a log line or a message.
        Utils::logInfo("The saves could not be exported: " + result.error);
        DialogMessageWithOkayButton::showWhenFree(Localize("save_export_unwritable"));
    }
}

} // namespace runevale
