#include "game/ui/dialogs/DialogMessageWithOkayButton.h"

namespace runevale {

namespace {

constexpr Size SIZE{380, 125};

} // namespace

void DialogMessageWithOkayButton::initialize() {
    addFrame(SIZE.width, SIZE.height);
    addMessageAboveButtons(mMessage, "DescriptionLabel");
    addOkayButton();
}

} // namespace runevale
