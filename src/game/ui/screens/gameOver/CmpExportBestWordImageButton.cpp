/*
 * Saves the best word's picture behind a waiting dialog. A click shows the dialog and starts the
 * save, whose callback closes it and looks at the outcome: a failure is logged and told to the
 * player, a success is logged and may be sent to analytics. An outcome that is neither ends
 * without a message.
 */
#include "game/ui/screens/gameOver/CmpExportBestWordImageButton.h"

#include "Constants.h"
#include "Localize.h"
#include "Shell.h"
#include "Utils.h"
#include "analytics/flox/FloxEventType.h"
#include "analytics/flox/FloxLog.h"
#include "engine/runtime/Host.h"
#include "framework/ui/ModalDialogManager.h"
#include "game/ui/dialogs/DialogMessageWithOkayButton.h"
#include "game/ui/dialogs/DialogWaitingForSomething.h"

namespace runevale {
namespace {

constexpr double LABEL_SCALE = 0.65;

} // namespace

CmpExportBestWordImageButton::CmpExportBestWordImageButton(int customWidth, int customHeight)
    : CmpMainButtonWithLabel(Localize("button_save_best_word_image"), nullptr, customWidth, customHeight) {
    setLabelScale(LABEL_SCALE);
    addEventListener(Event::TRIGGERED, {this, &CmpExportBestWordImageButton::exportClickedCB});
}

void CmpExportBestWordImageButton::exportClickedCB() {
    // The dialog must be up before the save starts. If the save reported back at once, the
    // callback would otherwise find nothing to close, and the dialog would then stay.
    ModalDialogManager::getInstance().showDialog(make<DialogWaitingForSomething>(Localize("best_word_pic_waiting")),
                                                 true);
    Constants::MAIN_CLASS->saveOutBestWordPic({this, &CmpExportBestWordImageButton::exportEndedCB});
}

void CmpExportBestWordImageButton::exportEndedCB(const FileResult& result) {
    // Comes before the status is looked at, so that no outcome leaves the waiting dialog up.
    ModalDialogManager::getInstance().closeDialog();
    if (result.status == FileResult::Status::Failed) {
        Utils::logWarning("Could not save the best word image: " + result.error);
        DialogMessageWithOkayButton::showWhenFree(Localize("best_word_pic_unwritable"));
    } else if (result.status == FileResult::Status::Done) {
        Utils::logInfo("Saved the best word image as " + result.path);
        if (Constants::LOG_ANALYTICS)
            FloxLog::logEvent(FloxEventType::BEST_WORD_IMAGE_SAVED_DESKTOP);
    }
}

} // namespace runevale
