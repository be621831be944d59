/*
 * Plays a planned list of stretches one after another on a single bar. After a short delay
 * nextStep() starts a stretch, and the end of its tween calls nextStep() again until none is left
 * and showEnd() sets the final state. finishAnimation() drives the same steps without waiting, so
 * both ways end with the same texts and level. A book that is already sold out skips all this and
 * shows a full bar.
 */
#include "game/ui/popups/CmpAwardXpBook.h"

#include "Globals.h"
#include "Localize.h"
#include "PlaySound.h"
#include "engine/controls/Label.h"
#include "engine/data/Numbers.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "framework/DefDataManager.h"
#include "framework/PlayerDataManager.h"
#include "framework/ui/UiTheme.h"
#include "framework/ui/popups/PopupBase.h"
#include "game/data/GameSave.h"
#include "game/ui/WindowParts.h"
#include "game/ui/progressBars/ProgressBarHorizontal.h"

#include <fmt/format.h>

namespace runevale {

namespace {

constexpr int TITLE_Y = 4;
constexpr int SHELF_GAP = 5;
constexpr Point BOOK_ON_SHELF{7, 4};
constexpr int BAR_WIDTH = 54;
/// Up from the shelf's bottom.
constexpr int BAR_RISE = 14;
constexpr int NEXT_LEVEL_RISE = 12;
constexpr int LEVEL_UP_GAP = 3;
constexpr int BONUS_GAP = 2;
constexpr int TEXT_INSET = 4;
/// The maximum of a bar that is only full or empty.
constexpr int WHOLE_BAR = 100;
constexpr const char* SMALL_TEXT = "DescriptionSmallLabel";

} // namespace

// The start level is declared before the segments in the class, so it is already set when plan()
// reads it. The segments are never empty, which the calls to front() and back() rely on.
CmpAwardXpBook::CmpAwardXpBook(const DefBonusBook& bookDef, int xpAwarded, double totalAnimationSeconds)
    : mBookDef(bookDef), mStartLevel(bookDef.bookData().Level),
      mSegments(BookXpTweenSettings::plan(mStartLevel, bookDef.bookData().Xp, xpAwarded, totalAnimationSeconds)),
      mAnimating(!bookDef.bookData().soldOut()) {
    setTouchable(false);
}

void CmpAwardXpBook::initialize() {
    addWindowFrame(*this, Globals::Theme->createScale9ImageRendererBg(COMPONENT_WIDTH, COMPONENT_HEIGHT));
    const Ref<Label> title = addLabel(*this, mBookDef.getName(), "DescriptionLabel");
    centerAcross(*title, *this, TITLE_Y);
    const Rect shelf = addBook(title->bounds().bottom() + SHELF_GAP);
    addXpBar(shelf);

    mNextLevelLabel = addLabel(*this, {}, SMALL_TEXT);
    mNextLevelLabel->setY(shelf.bottom() - NEXT_LEVEL_RISE);
    mLevelUpLabel = addLabel(*this, Localize("award_book_xp_level_up"), SMALL_TEXT);
    mLevelUpLabel->setTextFormat(Globals::Theme->GreenBitmapSmallDescriptionFontFormat);
    mLevelUpLabel->setVisible(false);
    centerAcross(*mLevelUpLabel, *this, shelf.bottom() + LEVEL_UP_GAP);
    mBonusLabel = addLabel(*this, {}, SMALL_TEXT);
    mBonusLabel->setY(mLevelUpLabel->bounds().bottom() + BONUS_GAP);

    if (mAnimating) {
        showXpNeeded(mSegments.front().StartRequiredXp);
        // This tween moves no value; it only delays the first stretch.
        juggler()
            .tween(mStep, PopupBase::INITIAL_DELAY_FOR_TWEENS_SECONDS)
            .onComplete({this, &CmpAwardXpBook::nextStep});
    } else {
        showCentered(*mNextLevelLabel, Localize("award_book_xp_max_level"));
    }
}

void CmpAwardXpBook::onDispose() {
    // Without this, the juggler could still call nextStep() after the component is disposed.
    mStep.cancelOwned();
}

Rect CmpAwardXpBook::addBook(double top) {
    const Ref<Image> shelf = addThemePicture(*this, "shop_item");
    centerAcross(*shelf, *this, top);
    mLevelIndicator = make<Image>(themePicture("book_level_indicator_1"));
    // The order is the stacking order: background, icon, then the level mark on top. All three
    // share one position, so the pictures are expected to line up by themselves.
    for (const Ref<Image>& part :
         {make<Image>(mBookDef.getBgTexture()), make<Image>(mBookDef.getIconTexture()), mLevelIndicator}) {
        addChild(part);
        part->setPosition(shelf->x() + BOOK_ON_SHELF.x, shelf->y() + BOOK_ON_SHELF.y);
    }
    showLevel(mStartLevel);
    return shelf->bounds();
}

void CmpAwardXpBook::addXpBar(const Rect& shelf) {
    // Starts full, which is what a sold-out book keeps. An eased fill would change speed inside
    // each stretch, so the bar is made linear.
    mXpBar = add<ProgressBarHorizontal>(WHOLE_BAR, WHOLE_BAR, ProgressBarSize::SHOP, ProgressBarFillColor::GREEN,
                                        BAR_WIDTH, false, Globals::Theme->Atlas);
    mXpBar->setTweenTransitionType(Ease::Linear);
    centerAcross(*mXpBar, *this, shelf.bottom() - BAR_RISE - mXpBar->height());
    const BookXpTweenSettings& first = mSegments.front();
    // The bar counts experience held, while the segment counts experience needed: with 20 of 50
    // still needed, the bar starts at 30.
    if (mAnimating)
        mXpBar->reset(first.TotalLevelRequiredXp - first.StartRequiredXp, first.TotalLevelRequiredXp, false);
}

// Ends because each call moves one segment on, and the call after the last one clears the flag.
// Does nothing for a book that was never animating or has finished.
void CmpAwardXpBook::finishAnimation() {
    while (mAnimating)
        nextStep();
}

void CmpAwardXpBook::nextStep() {
    // When finishAnimation() calls in mid-stretch, the running tween must go first, or its
    // completion would advance the steps a second time.
    mStep.cancelOwned();
    if (mNextSegment == mSegments.size()) {
        mAnimating = false;
        showEnd(mSegments.back());
        return;
    }
    const BookXpTweenSettings& segment = mSegments[mNextSegment];
    // A later segment exists only because the one before it filled its bar. So the level below its
    // target has just been reached, and the bar starts over from 0 with the new level's total.
    if (mNextSegment++ > 0) {
        showLevelUp(segment.Level - 1);
        mXpBar->reset(0, segment.TotalLevelRequiredXp, false);
    }
    playSegment(segment);
}

// The bar and the text run side by side for the same duration: the bar rises by the award while
// the number falls from the start to the end requirement.
void CmpAwardXpBook::playSegment(const BookXpTweenSettings& segment) {
    mXpBar->setFillTweenDurationS(segment.DurationS);
    mXpBar->changeValue(segment.XpAwarded);
    juggler()
        .tween(mStep, segment.DurationS)
        .value(segment.StartRequiredXp, segment.EndRequiredXp, {this, &CmpAwardXpBook::showXpNeeded})
        .onComplete({this, &CmpAwardXpBook::nextStep});
}

void CmpAwardXpBook::showEnd(const BookXpTweenSettings& last) {
    // Experience is still needed, so the award ran out inside a level and no level-up is due.
    if (last.EndRequiredXp > 0) {
        showXpNeeded(last.EndRequiredXp);
        return;
    }
    // There is no level after the top one to look up. Below it, an award that ended exactly on the
    // level leaves an empty bar and the whole requirement of the next.
    if (last.Level == mBookDef.maxLevel()) {
        showCentered(*mNextLevelLabel, Localize("award_book_xp_max_level"));
    } else {
        mXpBar->reset(0, WHOLE_BAR, false);
        showXpNeeded(Globals::GameData->getBonusBookLevelDef(last.Level + 1).RequiredXp);
    }
    showLevelUp(last.Level);
}

void CmpAwardXpBook::showLevelUp(int level) {
    const int bonus = toInt(mBookDef.getStat1Value(level));
    // The increase is measured from the level at the start, not from the previous one. With values
    // 5, 10 and 15 for levels 1 to 3, a book going from 1 to 3 shows 5 and then 10.
    const int increase = bonus - toInt(mBookDef.getStat1Value(mStartLevel));
    const std::string effectText =
        Localize(fmt::format("bonus_book_upgrade_desc_{}", mBookDef.DefId), {{"[next]", bonus}});
    const std::string increaseText =
        Localize(fmt::format("bonus_book_level_up_bonus_{}", mBookDef.DefId), {{"[value]", increase}});
    showCentered(*mBonusLabel,
                 Localize("award_book_xp_bonus", {{"[effect]", effectText}, {"[increase]", increaseText}}));
    mLevelUpLabel->setVisible(true);
    showLevel(level);

    playSound("book_level_up");
    mBookLeveledUp = true;
    // Counted at most once per component, since each call gets a higher level than the last.
    if (level == mBookDef.maxLevel())
        Globals::PlayerData->modifyStat(GameStatType::NUM_BOOKS_REACHED_LEVEL_5, 1);
}

// Level 0 has no mark, so the indicator is hidden instead of asking for a picture.
void CmpAwardXpBook::showLevel(int level) {
    mLevelIndicator->setVisible(level > 0);
    if (level > 0)
        mLevelIndicator->setTexture(themePicture(fmt::format("book_level_indicator_{}", level)));
}

void CmpAwardXpBook::showXpNeeded(double xp) {
    showCentered(*mNextLevelLabel, Localize("award_book_xp_next_level", {{"[xp]", toInt(xp)}}));
}

// Keeps the label's y and shrinks a text wider than 140 - 8 = 132: one of 165 gets a scale of 0.8.
// The scale is worked out anew each time, so a shorter text returns to full size.
void CmpAwardXpBook::showCentered(Label& label, std::string_view text) {
    label.setText(text);
    label.setScale(std::min(1.0, (COMPONENT_WIDTH - 2 * TEXT_INSET) / label.ownWidth()));
    centerAcross(label, *this, label.y());
}

} // namespace runevale
