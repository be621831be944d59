/*
 * Draws an amount as a stretched fill picture. widthOf turns amounts into widths for the fill, the
 * highlight, the marker and the dividers, so they share one scale. reset and setCurAmount store
 * the new amount first and then call moveFill, which sets the fill at once or starts a tween, so
 * during a tween curAmount() is ahead of the picture. The highlight and the marker are made when
 * first asked for and hidden, not removed, when no longer wanted.
 */
#include "game/ui/progressBars/ProgressBarHorizontal.h"

#include "Utils.h"
#include "engine/controls/Label.h"
#include "engine/data/Numbers.h"
#include "engine/display/Juggler.h"
#include "engine/display/MultiAnimationClip.h"
#include "engine/display/TextureAtlas.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace runevale {

namespace {

constexpr const char* PREVIEW_ANIMATION = "preview";
constexpr double PREVIEW_FPS = 22;
constexpr double SMALLEST_LABEL_CHANGE = 0.5;
constexpr double EMPTY_AMOUNT = 0.0001;

// The space between the bar's edge and its fill, on each side. A LARGE bar 100 wide has a fill of
// 100 - 2 * 2 = 96 that starts at x 2.
int fillInset(ProgressBarSize size) {
    switch (size) {
    case ProgressBarSize::LARGE: return 2;
    case ProgressBarSize::MEDIUM: return 1;
    default: return 0;
    }
}

} // namespace

// mFillWidth is computed from mFillOffsetX, so the offset must stay declared first in the class.
// The amount is capped at the maximum but may be negative, which widthOf and the label treat as 0.
ProgressBarHorizontal::ProgressBarHorizontal(double curAmount, double maxAmount, ProgressBarSize size,
                                             std::string_view fillColor, int width, bool showLabel, TextureAtlas* atlas,
                                             bool showOuterFrame, int fillDirection)
    : mCurAmount(std::min(curAmount, maxAmount)), mMaxAmount(maxAmount), mFillOffsetX(fillInset(size)),
      mFillWidth(width - 2 * mFillOffsetX), mFillDirection(fillDirection),
      mFrameName(fmt::format("progress_frame_{}", static_cast<int>(size))), mAtlas(atlas) {
    setTouchable(false);

    const Ref<Image> background = add<Image>(frameTexture(""));
    background->setX(mFillOffsetX);
    background->setWidth(mFillWidth);
    // The height comes from the background picture. The size is set before the outer frame and the
    // label are placed, as both are laid out from it.
    setSize(width, background->height());

    mFill = add<Image>(atlas->getTexture(fmt::format("progress_{}_fill_{}", static_cast<int>(size), fillColor)));
    mFill->setX(mFillOffsetX);
    moveFill(false);

    if (showOuterFrame)
        addOuterFrame();
    if (showLabel)
        mLabel = add<Label>("", "DescriptionSmallLabel");
    updateLabel();
}

Texture* ProgressBarHorizontal::frameTexture(std::string_view suffix) const {
    return mAtlas->getTexture(mFrameName + std::string(suffix));
}

void ProgressBarHorizontal::addOuterFrame() {
    const Ref<Image> left = add<Image>(frameTexture("_over_cap_left"));
    const Ref<Image> middle = add<Image>(frameTexture("_over_middle"));
    const Ref<Image> right = add<Image>(frameTexture("_over_cap_right"));
    // The caps keep their width and the middle stretches between them: with caps of 6 on a bar of
    // 100, it starts at 6 and is 88 wide.
    right->setX(ownWidth() - right->width());
    middle->setX(left->width());
    middle->setWidth(right->x() - middle->x());
}

void ProgressBarHorizontal::draw() {
    // A redraw has only the label to bring up to date, since the fill and the highlight are moved
    // as soon as the amount changes.
    updateLabel();
}

Matrix ProgressBarHorizontal::localMatrix() const {
    Matrix matrix = Control::localMatrix();
    // The fraction is dropped from the matrix alone, so x() and y() keep it and slow movement
    // still adds up. At x 10.6 the bar is drawn at 10.
    matrix.tx += std::trunc(x()) - x();
    matrix.ty += std::trunc(y()) - y();
    if (mFillDirection == FILL_DIRECTION_RIGHT_TO_LEFT)
        return matrix * Matrix{-1, 0, 0, -1, ownWidth(), ownHeight()};
    return matrix;
}

void ProgressBarHorizontal::reset(double curAmount, double maxAmount, bool showTween) {
    mMaxAmount = maxAmount;
    mCurAmount = std::min(curAmount, maxAmount);
    // Unlike setCurAmount, this applies no threshold, so even a tiny change is tweened when
    // showTween is set.
    moveFill(showTween);
    updateLabel();
}

void ProgressBarHorizontal::setCurAmount(double curAmount, bool showTween) {
    const double newAmount = Utils::clamp(curAmount, 0, mMaxAmount);
    const double change = std::abs(mCurAmount - newAmount);
    mCurAmount = newAmount;
    // Small steps jump. With a maximum of 100, going from 50 to 49.5 is 0.005 of it and is set at
    // once, while going to 48 is 0.02 and is tweened. The check on the maximum comes first to
    // avoid dividing by 0.
    moveFill(showTween && mMaxAmount > 0 && change / mMaxAmount > THRESHOLD_PERCENT_FOR_SHOWING_VALUE_CHANGED_TWEEN);

    if (mHighlight && mHighlight->visible()) {
        // Once the previewed loss takes all that is left, the highlight shrinks to the fill.
        // Otherwise it keeps its width and moves with the fill's end.
        if (mPreviewAmount >= mCurAmount)
            mHighlight->setWidth(widthOf(mCurAmount));
        alignHighlightWithFill();
    }
    // The label is left alone for changes of half a point or less, except near 0, so that an
    // emptied bar reads 0.
    if (change > SMALLEST_LABEL_CHANGE || mCurAmount <= EMPTY_AMOUNT)
        updateLabel();
}

double ProgressBarHorizontal::widthOf(double amount) const {
    // Amounts above the maximum are not capped here and give more than the fill's width.
    return mMaxAmount > 0 ? mFillWidth * std::max(amount, 0.0) / mMaxAmount : 0;
}

void ProgressBarHorizontal::moveFill(bool showTween) {
    // The scale is measured against the texture, because the width of mFill already includes its
    // present scale. A width of 48 on a texture 8 wide gives 6.
    const double scale = widthOf(mCurAmount) / mFill->texture()->width();
    if (!showTween) {
        // A tween left running would carry the fill on to the amount before this one.
        if (mFillTween)
            mFillTween->cancel();
        mFill->setScaleX(scale);
        return;
    }
    if (!mFillTween)
        mFillTween = &juggler().tween(mFill, mFillTweenDurationS);
    // One tween object serves all moves. The duration and the ease are read again here, so new
    // settings take effect from the next move, and the tween is handed back to the juggler each
    // time.
    mFillTween->reset(mFillTweenDurationS).scaleX(scale).ease(mTweenTransitionType);
    juggler().add(mFillTween);
}

void ProgressBarHorizontal::updateLabel() {
    if (!mLabel)
        return;
    mLabel->setText(fmt::format("{}/{}", std::max(toInt(mCurAmount), 0), toInt(mMaxAmount)));
    // The text is set first, because centring needs its new width and height.
    mLabel->setPosition(toInt((ownWidth() - mLabel->width()) / 2), toInt((ownHeight() - mLabel->height()) / 2 + 1));
}

void ProgressBarHorizontal::createHighlight() {
    mHighlight = make<MultiAnimationClip>(frameTexture("_highlight_0001"));
    mHighlight->addAnimation(PREVIEW_ANIMATION, mAtlas->getTextures(mFrameName + "_highlight_"), PREVIEW_FPS);
    mHighlight->setVisible(false);
    // Directly above the fill, so the outer frame and the label stay on top of it.
    addChildAt(mHighlight, getChildIndex(mFill) + 1);
}

void ProgressBarHorizontal::setPreviewAmount(double amount) {
    mPreviewAmount = amount;
    if (!mHighlight)
        createHighlight();
    // A preview that is already showing keeps its animation running and only changes its width and
    // place.
    if (!mHighlight->visible()) {
        mHighlight->setVisible(true);
        juggler().add(mHighlight);
        mHighlight->play(PREVIEW_ANIMATION);
    }
    if (amount >= mCurAmount) {
        mHighlight->setWidth(mFillWidth);
        mHighlight->setX(mFillOffsetX);
    } else {
        // With a maximum of 50 and a fill 100 wide, a preview of 10 is 20 wide. At an amount of 30
        // the fill is 60 wide, so the highlight starts 40 past the inset and ends where the fill
        // does.
        mHighlight->setWidth(widthOf(amount));
        alignHighlightWithFill();
    }
}

void ProgressBarHorizontal::alignHighlightWithFill() {
    // A highlight that covered a fatal loss may be wider than the fill; it must not stick out of the frame.
    mHighlight->setX(mFillOffsetX + std::max(widthOf(mCurAmount) - mHighlight->width(), 0.0));
}

void ProgressBarHorizontal::clearPreview() {
    if (!mHighlight)
        return;
    mHighlight->setVisible(false);
    // Taken off the juggler so that the hidden clip is no longer advanced; setPreviewAmount adds
    // it again.
    juggler().remove(mHighlight);
}

void ProgressBarHorizontal::showIndicator(double amount) {
    if (!mIndicator) {
        mIndicator = make<Image>(frameTexture("_indicator"));
        // Taking the fill's own index pushes the fill up by one and leaves the marker beneath it.
        addChildAt(mIndicator, getChildIndex(mFill));
    }
    mIndicator->setX(toInt(mFillOffsetX + widthOf(amount)));
    mIndicator->setVisible(true);
}

void ProgressBarHorizontal::hideIndicator() {
    if (mIndicator)
        mIndicator->setVisible(false);
}

void ProgressBarHorizontal::showDividers() {
    // Too many dividers are reported but still drawn.
    if (mMaxAmount > MAX_NUM_DIVIDERS)
        Utils::logError(fmt::format("ProgressBarHorizontal.showDividers tried to show {} dividers on a progress bar, "
                                    "but the max we allow is {}",
                                    numberToText(mMaxAmount), MAX_NUM_DIVIDERS));

    // Dividers stand between steps, so a maximum of 5 needs 4.
    const int numNeeded = toInt(mMaxAmount) - 1;
    // Pictures are added but not removed; the loop below hides those that a smaller maximum no
    // longer needs. reset does not move the dividers, so this has to be called again after the
    // maximum changes.
    while (std::ssize(mDividers) < numNeeded)
        mDividers.push_back(add<Image>(frameTexture("_indicator")));
    for (int step = 1; Image * divider : mDividers) {
        divider->setVisible(step <= numNeeded);
        divider->setX(mFillOffsetX + widthOf(step) - divider->width() / 2);
        ++step;
    }
}

} // namespace runevale
