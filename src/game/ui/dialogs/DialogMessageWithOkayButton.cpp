/*
 * Shows a message over an okay button, and can put off its own showing until no other dialog is
 * up.
 */
#include "game/ui/dialogs/DialogMessageWithOkayButton.h"

#include "framework/ui/ModalDialogManager.h"

namespace runevale {

namespace {

constexpr Size SIZE{380, 125};

} // namespace

void DialogMessageWithOkayButton::initialize() {
    addFrame(SIZE.width, SIZE.height);
    addMessageAboveButtons(mMessage, "DescriptionLabel");
    addOkayButton();
}

void DialogMessageWithOkayButton::showWhenFree(const std::string& message) {
    ModalDialogManager& dialogs = ModalDialogManager::getInstance();
    // The text is captured by copy, because this may run after the caller's string is gone.
    const auto show = [&dialogs, message] {
        dialogs.showDialog(make<DialogMessageWithOkayButton>(message), true, PopupTweenType::GROW);
    };
    dialogs.whenFree({&dialogs, show});
}

} // namespace runevale
