/*
 * Lays out a small window with one headline and an okay button that only closes it.
 */
#include "game/ui/dialogs/DialogNoVideosAvailable.h"

#include "Localize.h"

namespace runevale {

namespace {

constexpr Size SIZE{380, 115};

} // namespace

void DialogNoVideosAvailable::initialize() {
    addFrame(SIZE.width, SIZE.height);
    addHeadline(Localize("dialog_no_videos"), "DescriptionLabel");
    addOkayButton();
}

} // namespace runevale
