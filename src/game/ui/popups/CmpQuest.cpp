/*
 * Draws a quest slot in one of three states: empty, open or finished. initialize() creates every
 * part once, and draw() chooses which of them show, then fills and places them from the current
 * quest. Only the background is made anew on each draw. A click on the skip button opens a
 * confirmation dialog, and only a yes reaches the purchase callback; the slot itself neither
 * charges nor changes the quest.
 */
#include "game/ui/popups/CmpQuest.h"

#include "Globals.h"
#include "LayoutConstants.h"
#include "Localize.h"
#include "Utils.h"
#include "engine/controls/Label.h"
#include "engine/data/Numbers.h"
#include "engine/display/Image.h"
#include "framework/ui/ModalDialogManager.h"
#include "framework/ui/UiTheme.h"
#include "game/data/DataQuest.h"
#include "game/defs/DefQuest.h"
#include "game/ui/WindowParts.h"
#include "game/ui/dialogs/DialogConfirmPurchase.h"
#include "game/ui/popups/CmpSkipQuestButton.h"
#include "game/ui/progressBars/ProgressBarHorizontal.h"

#include <fmt/format.h>

namespace runevale {

namespace {

constexpr int INSET = 3;
constexpr int TEXT_GAP = 5;
constexpr int RIGHT_COLUMN_WIDTH = 68;
constexpr int CAPTION_Y = 3;
/// The middle of the reward, or of the skip button.
constexpr int PRICE_CENTER_Y = 30;
constexpr int GEM_GAP = 2;
constexpr int BAR_WIDTH = 90;

} // namespace

CmpQuest::CmpQuest(int questIndex, std::shared_ptr<DataQuest> questData, PurchaseCallback purchaseClickCB,
                   bool allowPurchasing)
    : mQuestIndex(questIndex), mQuestData(std::move(questData)), mPurchaseClickedCB(std::move(purchaseClickCB)),
      mAllowPurchasing(allowPurchasing) {
    setSize(LayoutConstants::QUEST_WIDTH, LayoutConstants::QUEST_HEIGHT);
}

// Only marks the slot for redrawing. Until the next draw the parts still show the former quest;
// forceDraw() brings that forward.
void CmpQuest::setQuestData(std::shared_ptr<DataQuest> questData) {
    mQuestData = std::move(questData);
    invalidate();
}

const DefQuest* CmpQuest::questDef() const {
    return mQuestData ? &mQuestData->questDef() : nullptr;
}

// False for an empty slot as well as for a finished quest, so neither gets a progress bar or a
// skip button.
bool CmpQuest::isOpen() const {
    return mQuestData && !mQuestData->IsFinished;
}

void CmpQuest::initialize() {
    mDescription = addLabel(*this, {}, "DescriptionLabel");
    mIconFrame = addThemePicture(*this, "quest_bg");
    centerDown(*mIconFrame, *this, INSET);
    mIcon = addThemePicture(*this, "quest_type_0");
    mCheckmark = addThemePicture(*this, "quest_complete");
    centerDown(*mCheckmark, *this, rightColumnX() - mCheckmark->width());
    mCaption = addLabel(*this, {}, "DescriptionLabel");
    mGemIcon = addThemePicture(*this, "icon_gem_medium");
    mSkipButton = add<CmpSkipQuestButton>(Callback<void(Event&)>{this, &CmpQuest::skipClickedCB}, 0);
    // Placed once, as it is centred by its own width. The gem and the caption depend on texts and
    // are placed again in draw().
    placeInRightColumn(*mSkipButton, mSkipButton->width());
    mReward = addLabel(*this, {});
    mProgressBar = add<ProgressBarHorizontal>(0, 0, ProgressBarSize::LARGE, ProgressBarFillColor::GREEN, BAR_WIDTH,
                                              true, Globals::Theme->Atlas);
}

void CmpQuest::draw() {
    // The skip button and the reward share one place in the right column, so exactly one of them
    // shows for a quest. Visibility is settled before the drawing steps, because drawRightColumn()
    // picks its caption by whether the skip button is visible.
    const bool canSkip = mAllowPurchasing && isOpen();
    const bool hasQuest = mQuestData != nullptr;
    mIconFrame->setVisible(hasQuest);
    mIcon->setVisible(hasQuest);
    // Hidden on each draw, even for a finished quest; it appears only through showCheckmark().
    mCheckmark->setVisible(false);
    mCaption->setVisible(hasQuest);
    mGemIcon->setVisible(hasQuest && !canSkip);
    mReward->setVisible(hasQuest && !canSkip);
    mSkipButton->setVisible(canSkip);
    mProgressBar->setVisible(isOpen());

    drawBackground();
    drawDescription();
    if (hasQuest) {
        mIcon->setTexture(questDef()->getIconTexture());
        // Quest icons may differ in size, so the image takes its new texture's size before it is
        // centred.
        mIcon->readjustSize();
        centerOn(*mIcon, *mIconFrame);
        mProgressBar->reset(mQuestData->CurrentValue, questDef()->RequiredValue, false);
        drawRightColumn();
    }
}

void CmpQuest::drawBackground() {
    const UiTheme& theme = *Globals::Theme;
    // Open and closed slots use different images. The old one is disposed of first, or a further
    // background would be added with each draw.
    mBackground.disposeAndReset();
    mBackground = isOpen() ? theme.createScale9ImageRendererBg(ownWidth(), ownHeight())
                           : theme.createScale9ImageRendererBg2(ownWidth(), ownHeight());
    addWindowFrame(*this, mBackground);
}

void CmpQuest::drawDescription() {
    const bool isFinished = mQuestData && mQuestData->IsFinished;
    mDescription->setText(mQuestData ? mQuestData->getDescriptionShort() : Localize("no_quests_remaining"));
    mDescription->setTextFormat(isFinished ? Globals::Theme->GreenBitmapFontFormat
                                           : Globals::Theme->WhiteBitmapFontFormat);

    const int left = toInt(mIconFrame->bounds().right() + TEXT_GAP);
    // A finished quest's text stops short of the checkmark even while that is hidden, so showing
    // it later needs no new layout.
    const double right = (isFinished ? mCheckmark->x() : rightColumnX()) - 4 * SIDE_GAP;
    const double barHeight = isOpen() ? mProgressBar->height() : 0;
    fitLabel(*mDescription, right - left, ownHeight() - 2 * INSET - barHeight);
    // Text and bar are centred as one block. In a slot 60 high, a text of 20 and a bar of 12 start
    // at (60 - 20 - 12) / 2 = 14, and the bar follows at 34. Without an open quest the bar counts
    // as 0.
    mDescription->setPosition(left, toInt((ownHeight() - mDescription->height() - barHeight) / 2));
    mProgressBar->setPosition(left, mDescription->bounds().bottom());
}

void CmpQuest::drawRightColumn() {
    mCaption->setText(Localize(mSkipButton->visible() ? "quest_skip" : "reward"));
    placeInRightColumn(*mCaption, mCaption->width());
    // The helper has centred the caption on the price line; only its x is kept.
    mCaption->setY(CAPTION_Y);

    mSkipButton->setGemCost(questDef()->skipQuestCost());
    mReward->setText(std::to_string(questDef()->RewardGems));
    // Gem and number are centred as one line, so the number must be set before it is measured.
    // With a gem of 20 and a number of 18, the line is 20 + 2 + 18 = 40 wide.
    placeInRightColumn(*mGemIcon, mGemIcon->width() + GEM_GAP + mReward->width());
    mReward->setPosition(mGemIcon->bounds().right() + GEM_GAP, toInt(PRICE_CENTER_Y - mReward->height() / 2));
}

double CmpQuest::rightColumnX() const {
    return ownWidth() - INSET - RIGHT_COLUMN_WIDTH;
}

// In a slot 300 wide the column starts at 300 - 3 - 68 = 229, and a line of 40 starts at 229 + (68
// - 40) / 2 = 243. The height is centred on the part itself.
void CmpQuest::placeInRightColumn(DisplayObject& part, double lineWidth) const {
    part.setPosition(toInt(rightColumnX() + (RIGHT_COLUMN_WIDTH - lineWidth) / 2),
                     toInt(PRICE_CENTER_Y - part.height() / 2));
}

void CmpQuest::showCheckmark() {
    // A pending draw has to run first, since draw() hides the checkmark. Any later redraw hides it
    // again.
    validate();
    mCheckmark->setVisible(true);
}

// Relies on draw() showing the button only for an open quest, as questDef() is used here without a
// test for null.
void CmpQuest::skipClickedCB() {
    Utils::logInfo(fmt::format("Player clicked purchase for quest with def ID {}", questDef()->DefId));
    const auto question =
        make<DialogConfirmPurchase>(DialogConfirmPurchase::CloseCallback{this, &CmpQuest::skipAnsweredCB},
                                    Localize("purchase_quest_conf"), questDef()->skipQuestCost());
    ModalDialogManager::getInstance().showDialog(question, true, PopupTweenType::GROW);
}

// A refusal changes nothing. The index and the quest are read when the answer comes, and the cost
// is not passed on, so the receiver has to take it from the quest.
void CmpQuest::skipAnsweredCB(bool confirmed, int /*cost*/) {
    if (confirmed)
        mPurchaseClickedCB(mQuestIndex, mQuestData);
}

} // namespace runevale
