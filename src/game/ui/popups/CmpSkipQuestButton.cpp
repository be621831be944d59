/*
 * Sets up a buy button of fixed size with a gem icon, whose press runs the callback that it was
 * given.
 */
#include "game/ui/popups/CmpSkipQuestButton.h"

#include "game/ui/WindowParts.h"

namespace runevale {

namespace {

constexpr Size SIZE{62, 24};
constexpr int LABEL_PADDING = 4;

} // namespace

CmpSkipQuestButton::CmpSkipQuestButton(const Callback<void(Event&)>& onClickCB, int gemCost) : Button("ButtonBuy") {
    setSize(SIZE.width, SIZE.height);
    setLabelPadding(LABEL_PADDING);
    setIcon(themePicture("icon_gem_medium"));
    setGemCost(gemCost);
    SoundName = "menu_open";
    addEventListener(Event::TRIGGERED, onClickCB);
}

// Replaces the whole label, so it serves for the first price and for later changes.
void CmpSkipQuestButton::setGemCost(int gemCost) {
    setLabel(std::to_string(gemCost));
}

} // namespace runevale
