/*
 * Asks a question whose text wraps in the room above two buttons. Both buttons lead to answer,
 * which differs only in the stored callback it is given.
 */
#include "game/ui/dialogs/DialogConfirmChoiceLongMessage.h"

#include "LayoutConstants.h"
#include "engine/controls/Button.h"

namespace runevale {

namespace {

// The extra 30 all goes to the message, as the buttons keep their distance from the bottom edge.
constexpr int HEIGHT = LayoutConstants::DEFAULT_DIALOG_HEIGHT + 30;

} // namespace

DialogConfirmChoiceLongMessage::DialogConfirmChoiceLongMessage(PressCallback yesClickedCB, std::string message,
                                                               PressCallback noClickedCB)
    : mMessage(std::move(message)), mYesClickedCB(std::move(yesClickedCB)), mNoClickedCB(std::move(noClickedCB)) {}

void DialogConfirmChoiceLongMessage::initialize() {
    addFrame(LayoutConstants::QUEST_WIDTH, HEIGHT);
    addMessageAboveButtons(mMessage, "DescriptionLabelCenterAligned");
    addRefuseButton("button_notnow", {this, [this](Event& event) { answer(mNoClickedCB, event); }});
    addAcceptButton({this, [this](Event& event) { answer(mYesClickedCB, event); }});
}

// The callback comes before close.
void DialogConfirmChoiceLongMessage::answer(const PressCallback& callback, Event& event) {
    callback(event);
    close();
}

} // namespace runevale
