/*
 * Draws a white rounded background with a coloured quad on it, whose horizontal scale is the
 * progress itself, so no separate ratio is stored.
 */
#include "framework/ui/ProgressBar.h"

#include "Constants.h"
#include "LayoutConstants.h"
#include "Utils.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"

namespace runevale {
namespace {

// A bar of 200 by 20 gets an inset of 2 on every side, which leaves 196 by 16 for the full quad.
constexpr double INSET_PER_HEIGHT = 0.1;
constexpr double BOTTOM_MARGIN = 10;
constexpr Color TOP_COLOR = 0x00FF00;
constexpr Color BOTTOM_COLOR = 0x00AA00;

} // namespace

ProgressBar::ProgressBar(int width, int height) {
    const Size size{static_cast<double>(width), static_cast<double>(height)};
    const double inset = INSET_PER_HEIGHT * height;
    add<Image>(Texture::roundedRectangle(size, inset, WHITE, stage().contentScale()));

    // Built at full width, so that a scale of 1 means a full bar.
    mBar = add<Quad>(width - 2 * inset, height - 2 * inset, TOP_COLOR);
    // Darker lower corners give a gradient from top to bottom.
    mBar->setCornerColor(Quad::Corner::BottomLeft, BOTTOM_COLOR);
    mBar->setCornerColor(Quad::Corner::BottomRight, BOTTOM_COLOR);
    mBar->setPosition(inset, inset);
    // A new quad has scale 1 and would show as full.
    setRatio(0);
    setTouchable(false);
}

Ref<ProgressBar> ProgressBar::createAtFootOfStage() {
    constexpr int WIDTH = LayoutConstants::PROGRESS_BAR_WIDTH;
    constexpr int HEIGHT = LayoutConstants::PROGRESS_BAR_HEIGHT;
    Ref<ProgressBar> bar = make<ProgressBar>(WIDTH, HEIGHT);
    bar->setPosition((Constants::STAGE_WIDTH - WIDTH) / 2.0, Constants::STAGE_HEIGHT - HEIGHT - BOTTOM_MARGIN);
    return bar;
}

double ProgressBar::ratio() const {
    return mBar->scaleX();
}

void ProgressBar::setRatio(double ratio) {
    // A ratio of 1.4 is stored as 1, so ratio() can differ from what was passed in.
    mBar->setScaleX(Utils::clamp(ratio, 0, 1));
}

} // namespace runevale
