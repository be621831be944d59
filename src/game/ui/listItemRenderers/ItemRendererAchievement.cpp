/*
 * Draws one achievement as a list row with icon, title, description and progress bar. The controls
 * are made once in initialize, and each draw fills them from the current data item and then places
 * them. The data must be set before a draw, as it is used without a check.
 */
#include "game/ui/listItemRenderers/ItemRendererAchievement.h"

#include "Globals.h"
#include "LayoutConstants.h"
#include "engine/controls/Label.h"
#include "engine/display/Image.h"
#include "engine/display/NineSliceImage.h"
#include "framework/ui/UiTheme.h"
#include "game/data/DataAchievement.h"
#include "game/defs/DefAchievement.h"
#include "game/ui/WindowParts.h"
#include "game/ui/progressBars/ProgressBarHorizontal.h"

#include <algorithm>
#include <cmath>

namespace runevale {

namespace {

constexpr int TEXT_GAP = 10;

} // namespace

void ItemRendererAchievement::initialize() {
    const UiTheme& theme = *Globals::Theme;
    mBgImage = theme.createScale9ImageRendererBg(LayoutConstants::RENDERER_WIDTH,
                                                 LayoutConstants::RENDERER_HEIGHT_ACHIEVEMENT);
    addWindowFrame(*this, mBgImage);
    mIcon = addThemePicture(*this, "achievement_incomplete");
    mTitleLabel = addLabel(*this, {});
    mItemDescriptionLabel = addLabel(*this, {}, "DescriptionLabel");
    // The 0 of 1 only fills the constructor; commitData sets the real progress.
    mProgressBar = add<ProgressBarHorizontal>(0, 1, ProgressBarSize::LARGE, ProgressBarFillColor::GREEN,
                                              PROGRESS_BAR_WIDTH, true, theme.Atlas);
}

void ItemRendererAchievement::draw() {
    // Text goes in before layout, which measures the title and the wrapped description.
    commitData();
    layOut();
}

void ItemRendererAchievement::commitData() {
    const UiTheme& theme = *Globals::Theme;
    const DefAchievement& achievement = *data();
    const DataAchievement& state = achievement.achievementData();
    mIcon->setTexture(achievement.getIconTexture());
    mTitleLabel->setText(achievement.getName());
    mItemDescriptionLabel->setTextFormat(state.IsFinished ? theme.GreenBitmapFontFormat : theme.WhiteBitmapFontFormat);
    mItemDescriptionLabel->setText(state.getDescription());
    mProgressBar->reset(state.getProgressValue(), achievement.RequiredValue, false);
}

void ItemRendererAchievement::layOut() {
    mBgImage->setSize(ownWidth(), ownHeight());
    centerDown(*mIcon, *this, SIDE_GAP);

    const double textX = SIDE_GAP + mIcon->width() + TEXT_GAP;
    const double barX = ownWidth() - PROGRESS_BAR_WIDTH - SIDE_GAP;
    const double bottom = mIcon->y() + mIcon->height();
    mTitleLabel->setPosition(textX, mIcon->y());
    // Wrapping comes before the height is read below. The text may reach the bar's left edge, cut
    // to a whole number.
    mItemDescriptionLabel->wrapTo(std::trunc(barX - textX));
    // The description ends level with the icon unless that would cover the title. With the icon's
    // bottom at 50 and the title's at 28, a text 16 high starts at 34, but one 30 high starts at
    // 28 and runs past the icon.
    mItemDescriptionLabel->setPosition(
        textX, std::max(bottom - mItemDescriptionLabel->height(), mTitleLabel->bounds().bottom()));
    mProgressBar->setPosition(barX, bottom + 1 - mProgressBar->height());
}

} // namespace runevale
