/*
 * Shows an action's key on a button and reports a click on it through the callback. The row does
 * not listen for keys itself: it stays in its waiting look until its owner calls setBinding().
 */
#include "game/ui/popups/CmpKeyBinding.h"

#include "Globals.h"
#include "Localize.h"
#include "engine/controls/Label.h"
#include "engine/runtime/KeyCode.h"
#include "framework/ui/UiTheme.h"
#include "game/ui/WindowParts.h"
#include "game/ui/widgets/CmpMainButtonWithLabel.h"

#include <fmt/format.h>

namespace runevale {

namespace {

constexpr int KEY_BUTTON_WIDTH = 160;

} // namespace

// The parts are made here and not in initialize(), so setBinding() has a button to work on from
// the start.
CmpKeyBinding::CmpKeyBinding(int actionId, int keyCode, Callback<void(int)> pressedCB)
    : mActionId(actionId), mPressedCB(std::move(pressedCB)) {
    setSize(COMPONENT_WIDTH, COMPONENT_HEIGHT);
    centerDown(*addLabel(*this, Localize(fmt::format("key_binding_name_{}", actionId)), "DescriptionLabel"), *this, 0);

    const Callback<void(Event&)> clicked{this, &CmpKeyBinding::keyButtonClickedCB};
    mKeyButton = add<CmpMainButtonWithLabel>("", clicked, KEY_BUTTON_WIDTH, COMPONENT_HEIGHT);
    mKeyButton->setName(fmt::format("keyBinding{}", actionId));
    mKeyButton->setX(COMPONENT_WIDTH - KEY_BUTTON_WIDTH);
    setBinding(keyCode);
}

// Also ends the waiting look, by putting back the white format.
void CmpKeyBinding::setBinding(int keyCode) {
    mKeyButton->setLabel(KeyCode::nameOf(keyCode));
    mKeyButton->setLabelFormat(Globals::Theme->WhiteBitmapOutlineFontFormat);
}

void CmpKeyBinding::keyButtonClickedCB() {
    // The callback comes first, so if it resets the rows through setBinding(), this row's waiting
    // text is still set afterwards.
    mPressedCB(mActionId);
    mKeyButton->setLabel(Localize("key_binding_waiting"));
    mKeyButton->setLabelFormat(Globals::Theme->GreenBitmapOutlineFontFormat);
}

} // namespace runevale
