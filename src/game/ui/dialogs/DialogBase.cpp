/*
 * Gives dialogs their common frame, buttons and text placement. A subclass calls addFrame first,
 * since the positions here are worked out from the dialog's own size, and then adds texts and
 * buttons in its initialize. Both answer buttons and the okay button go through addButton, which
 * puts them in one row at the bottom.
 */
#include "game/ui/dialogs/DialogBase.h"

#include "Globals.h"
#include "LayoutConstants.h"
#include "Localize.h"
#include "engine/controls/Button.h"
#include "engine/controls/Label.h"
#include "engine/data/Numbers.h"
#include "framework/ui/ModalDialogManager.h"
#include "framework/ui/UiTheme.h"
#include "game/ui/WindowParts.h"

namespace runevale {

namespace {

constexpr int BUTTON_WIDTH = LayoutConstants::STANDARD_BUTTON_WIDTH;
constexpr int BUTTON_HEIGHT = LayoutConstants::STANDARD_BUTTON_HEIGHT;
/// A message stands this much above the middle of its room.
constexpr int MESSAGE_LIFT = 5;

} // namespace

void DialogBase::addFrame(double width, double height) {
    addWindowFrame(*this, Globals::Theme->createScale9ImageWindowFrame3(width, height));
}

Ref<Button> DialogBase::addRefuseButton(std::string_view token, const PressCallback& onPressed) {
    return addButton("ButtonEquip", token, SIDE_GAP, onPressed);
}

Ref<Button> DialogBase::addAcceptButton(const PressCallback& onPressed) {
    return addButton("ButtonBuy", "button_yes", ownWidth() - BUTTON_WIDTH - SIDE_GAP, onPressed);
}

// Bound straight to close, so no subclass hears of the press.
void DialogBase::addOkayButton() {
    addButton("ButtonBuy", "button_okay", (ownWidth() - BUTTON_WIDTH) / 2, {this, &DialogBase::close});
}

Ref<Button> DialogBase::addButton(std::string_view styleName, std::string_view token, double x,
                                  const PressCallback& onPressed) {
    const Ref<Button> button = add<Button>(styleName);
    button->setLabel(Localize(token));
    button->setSize(BUTTON_WIDTH, BUTTON_HEIGHT);
    button->setPosition(toInt(x), buttonTop());
    button->SoundName = "menu_close";
    button->addEventListener(Event::TRIGGERED, onPressed);
    return button;
}

void DialogBase::addHeadline(std::string_view text, std::string_view styleName) {
    const Ref<Label> label = addLabel(*this, text, styleName);
    // Only one gap is taken off, so a full line keeps half a gap on each side: at width 380 it may
    // be 355 wide, with 12.5 left and right.
    const double room = ownWidth() - SIDE_GAP;
    if (label->width() > room)
        label->setScale(room / label->width());
    centerAcross(*label, *this, SIDE_GAP);
}

void DialogBase::addMessageAboveButtons(std::string_view text, std::string_view styleName) {
    const Ref<Label> label = addLabel(*this, text, styleName);
    // The room runs from one gap below the top edge down to the buttons.
    const double room = buttonTop() - SIDE_GAP;
    // The lift is added to the allowed height too. A label that uses all of it starts 17.5 from
    // the top and ends 2.5 above the buttons.
    fitLabel(*label, textWidth(), room + MESSAGE_LIFT);
    centerAcross(*label, *this, (room - label->height()) / 2 + SIDE_GAP - MESSAGE_LIFT);
}

double DialogBase::buttonTop() const {
    return ownHeight() - BUTTON_HEIGHT - SIDE_GAP;
}

void DialogBase::close() {
    ModalDialogManager::getInstance().closeDialog();
}

} // namespace runevale
