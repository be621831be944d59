/*
 * Stacks one row for each save slot in a framed window and puts the import and export buttons
 * beside it. Selections go straight from a row to the callback held here, while a deletion comes
 * back to redraw this window. Both transfers make the window untouchable until their file dialog
 * has closed. An import then waits for a free moment between dialogs, hands the bytes to the
 * player data and redraws everything when that is done.
 */
#include "game/ui/screens/mainMenu/CmpSaveFileSelect.h"

#include "Constants.h"
#include "Globals.h"
#include "Localize.h"
#include "Utils.h"
#include "analytics/flox/FloxEventType.h"
#include "analytics/flox/FloxLog.h"
#include "engine/display/Image.h"
#include "engine/display/NineSliceImage.h"
#include "engine/runtime/Runtime.h"
#include "framework/PlayerDataManager.h"
#include "framework/ui/ModalDialogManager.h"
#include "framework/ui/UiTheme.h"
#include "game/ui/Pictures.h"
#include "game/ui/WindowParts.h"
#include "game/ui/dialogs/DialogMessageWithOkayButton.h"
#include "game/ui/screens/mainMenu/CmpExportSavesButton.h"
#include "game/ui/screens/mainMenu/CmpSaveFile.h"
#include "game/ui/widgets/CmpMainButtonWithLabel.h"

#include <algorithm>
#include <fmt/format.h>

namespace runevale {

namespace {

constexpr int TITLE_Y = 12;
constexpr int ROW_STEP = CmpSaveFile::COMPONENT_HEIGHT + CmpSaveFileSelect::SAVE_FILE_COMPONENT_VERTICAL_GAP;
constexpr int BOTTOM_GAP = 13;
constexpr int TRANSFER_BUTTON_WIDTH = 120;
constexpr int TRANSFER_BUTTON_GAP = 5;

} // namespace

void CmpSaveFileSelect::initialize() {
    const Ref<Image> title = addDecoration(*this, menuPicture("profile_title"));
    double y = TITLE_Y + title->height();
    for (int slot = 0; slot < Constants::NUM_SAVE_SLOTS; ++slot, y += ROW_STEP) {
        // A deletion redraws this window as well as the row, because the export button depends on
        // whether a used slot is left.
        mRows.push_back(add<CmpSaveFile>(slot, mSelectedCB, Callback<>{this, &CmpSaveFileSelect::invalidate}));
        mRows.back()->setPosition(GAP, y);
    }
    // The loop leaves y one full step below the top of the last row, so the height already
    // includes a row gap before BOTTOM_GAP is added. The title and the transfer buttons are placed
    // afterwards, as they go by the window's width.
    addWindowFrame(
        *this, Globals::Theme->createScale9ImageWindowFrame1(CmpSaveFile::COMPONENT_WIDTH + 2 * GAP, y + BOTTOM_GAP));
    centerAcross(*title, *this, TITLE_Y);
    addTransferButtons();
}

void CmpSaveFileSelect::addTransferButtons() {
    // The buttons stand outside the window, to its right. Import is level with the last row and
    // export one row higher, or in import's place when importing is not allowed.
    const double x = ownWidth() + TRANSFER_BUTTON_GAP;
    double y = mRows.back()->y();
    if (Constants::ALLOW_DATA_IMPORT) {
        const Callback<void(Event&)> clicked{this, &CmpSaveFileSelect::importClickedCB};
        add<CmpMainButtonWithLabel>(Localize("button_save_import"), clicked, TRANSFER_BUTTON_WIDTH,
                                    CmpSaveFile::COMPONENT_HEIGHT)
            ->setPosition(x, y);
        y -= ROW_STEP;
    }
    if (Constants::ALLOW_DATA_EXPORT) {
        mExportButton = add<CmpExportSavesButton>(TRANSFER_BUTTON_WIDTH, CmpSaveFile::COMPONENT_HEIGHT);
        mExportButton->setPosition(x, y);
        mExportButton->OnFileDialogCB = {this, &CmpSaveFileSelect::fileDialogCB};
    }
}

void CmpSaveFileSelect::draw() {
    // The pointer stays null where exporting is not allowed. Otherwise the button shows as soon as
    // one slot has been used.
    if (mExportButton)
        mExportButton->setVisible(std::ranges::any_of(mRows, &CmpSaveFile::saveDataHasBeenUsed));
}

void CmpSaveFileSelect::addClickHandlers() {
    for (CmpSaveFile* row : mRows)
        row->addClickHandler();
}

void CmpSaveFileSelect::removeClickHandlers() {
    for (CmpSaveFile* row : mRows)
        row->removeClickHandler();
}

// This window's own draw() settles only the export button, so each row has to be invalidated too.
void CmpSaveFileSelect::redraw() {
    invalidate();
    for (CmpSaveFile* row : mRows)
        row->invalidate();
}

// The game runs on behind a file dialog, whose answer must not find a slot in play or another dialog open.
void CmpSaveFileSelect::fileDialogCB(bool isOpen) {
    setTouchable(!isOpen);
}

void CmpSaveFileSelect::importClickedCB() {
    Utils::logInfo("Player clicked import save button");
    // Import locks the window itself, whereas the export button does so through OnFileDialogCB.
    // Either way the lock is lifted first thing when the result arrives.
    fileDialogCB(true);
    runtime().host().openFile(Localize("button_save_import"), "Runevale Data", "*.rvd",
                              CmpExportSavesButton::SAVE_FILE_EXPORT_IMPORT_NAME,
                              {this, &CmpSaveFileSelect::importFileReadCB});
}

void CmpSaveFileSelect::importFileReadCB(const FileResult& result) {
    fileDialogCB(false);
    if (result.status == FileResult::Status::Done) {
        Utils::logInfo(fmt::format("Importing {} ({} bytes)", result.path, result.bytes.size()));
        // The import may have to wait for an open dialog to close, by which time the result passed
        // by reference may be gone, so the lambda keeps its own copy of the bytes.
        const auto importFile = [this, file = result.bytes] {
            Globals::PlayerData->importSaveData(file, {this, &CmpSaveFileSelect::importFinishedCB});
        };
        ModalDialogManager::getInstance().whenFree({this, importFile});
    } else if (result.status == FileResult::Status::Failed) {
        Utils::logInfo("The file to import could not be read: " + result.error);
        DialogMessageWithOkayButton::showWhenFree(Localize("save_import_unreadable"));
    }
}

void CmpSaveFileSelect::importFinishedCB() {
    // The rows fetch their saves anew when they draw, so this is enough to show the imported ones.
    redraw();
    if (Constants::LOG_ANALYTICS)
        FloxLog::logEvent(FloxEventType::SAVE_DATA_IMPORTED);
}

} // namespace runevale
