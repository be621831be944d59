/*
 * Asks a question in a headline over two buttons. Each button runs its own handler, which passes
 * the press on to the stored callback and then closes the dialog.
 */
#include "game/ui/dialogs/DialogConfirmChoice.h"

#include "Constants.h"
#include "Globals.h"
#include "LayoutConstants.h"
#include "engine/controls/Button.h"
#include "engine/controls/FocusManager.h"

namespace runevale {

DialogConfirmChoice::DialogConfirmChoice(PressCallback yesClickedCB, std::string message, PressCallback noClickedCB)
    : mMessage(std::move(message)), mYesClickedCB(std::move(yesClickedCB)), mNoClickedCB(std::move(noClickedCB)) {}

void DialogConfirmChoice::initialize() {
    addFrame(LayoutConstants::QUEST_WIDTH, LayoutConstants::DEFAULT_DIALOG_HEIGHT);
    addHeadline(mMessage);
    Button* no = addRefuseButton("button_notnow", {this, &DialogConfirmChoice::noClickedCB});
    Button* yes = addAcceptButton({this, &DialogConfirmChoice::yesClickedCB});
    // Only with a keyboard and a game scene do the two buttons get a focus manager; otherwise
    // mFocusManager stays empty.
    if (Constants::ALLOW_KEYBOARD && Globals::GameSceneInstance)
        mFocusManager = FocusManager::open(this, {no, yes});
}

void DialogConfirmChoice::yesClickedCB(Event& event) {
    mYesClickedCB(event);
    close();
}

// Focus is released first, then the callback runs, then the dialog closes.
void DialogConfirmChoice::noClickedCB(Event& event) {
    // The opener may want the focus back.
    mFocusManager.disposeAndReset();
    mNoClickedCB(event);
    close();
}

} // namespace runevale
