/*
 * Lays out a small window whose headline has the gem count in place of [value], above an okay
 * button.
 */
#include "game/ui/dialogs/DialogVideoGemReward.h"

#include "Localize.h"

namespace runevale {

namespace {

constexpr Size SIZE{300, 115};

} // namespace

void DialogVideoGemReward::initialize() {
    addFrame(SIZE.width, SIZE.height);
    addHeadline(Localize("button_video_gem_reward", {{"[value]", mNumGems}}), "DescriptionLabel");
    addOkayButton();
}

} // namespace runevale
