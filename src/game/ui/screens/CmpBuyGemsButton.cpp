/*
 * Draws a gem icon and a number on a stretchable frame. The number can change at once or as a
 * one-second count, and both ways end in the same method that writes the label. Each layout pass
 * reads the save again before it measures the label, so the frame fits the text.
 */
#include "game/ui/screens/CmpBuyGemsButton.h"

#include "Globals.h"
#include "engine/controls/Label.h"
#include "engine/data/Numbers.h"
#include "engine/display/Juggler.h"
#include "engine/display/NineSliceImage.h"
#include "framework/PlayerDataManager.h"
#include "framework/ui/UiTheme.h"
#include "game/ui/Pictures.h"

#include <algorithm>

namespace runevale {
namespace {

constexpr double COUNT_SECONDS = 1;
constexpr int ICON_GAP = 2;
constexpr int FRAME_PADDING = 10;

double currentGems() {
    return Globals::PlayerData->ActiveGameSave->Gems;
}

} // namespace

CmpBuyGemsButton::CmpBuyGemsButton() : mFrame(Globals::Theme->createScale9ImageGemCounterBg(MIN_WIDTH, BUTTON_HEIGHT)) {
    setTouchable(false);
    addChild(mFrame);
    mIcon = add<Image>(themePicture("icon_gem_big"));
    mLabel = add<Label>();
    setSize(MIN_WIDTH, BUTTON_HEIGHT);
}

void CmpBuyGemsButton::draw() {
    updateCurrencyLabel();
    mIcon->setPosition(SIDE_GAP, centeredIn(BUTTON_HEIGHT, mIcon->height()));
    mLabel->setPosition(toInt(SIDE_GAP + mIcon->width() + ICON_GAP), centeredIn(BUTTON_HEIGHT, mLabel->height()));
    // With a 24-point icon and a 60-point label the sum is 24 + 2 + 60 + 10 = 96, so the frame
    // outgrows its minimum of 90.
    mFrame->setWidth(std::max<double>(MIN_WIDTH, mIcon->width() + ICON_GAP + mLabel->width() + FRAME_PADDING));
    setWidth(mFrame->width());
}

void CmpBuyGemsButton::updateCurrencyLabel() {
    showCount(currentGems());
}

void CmpBuyGemsButton::updateGems(int gemsDelta) {
    // Drops a count still running, or two tweens would write the label in turns. The save must
    // already hold the new amount: 120 gems after a gain of 20 count from 100 to 120.
    juggler().removeTweens(this);
    juggler()
        .tween(this, COUNT_SECONDS)
        .value(currentGems() - gemsDelta, currentGems(), {this, &CmpBuyGemsButton::showCount});
}

void CmpBuyGemsButton::showCount(double gems) {
    mLabel->setText(std::to_string(toInt(gems)));
}

} // namespace runevale
