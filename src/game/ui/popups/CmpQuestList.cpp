/*
 * Builds a panel with one slot for each active quest of a mode, and replaces a slot when its quest
 * is bought off. `initialize` lays out heading, count line and slots from what
 * `Globals::PlayerData` holds at that moment. A purchase enters through `purchaseClickedCB`, which
 * pays, updates the player data and then starts two tweens: the old slot leaves to the right while
 * a spare one, filled with the next quest, comes from the left. When the spare arrives, the two
 * change roles, so slots are reused and not rebuilt.
 */
#include "game/ui/popups/CmpQuestList.h"

#include "Constants.h"
#include "Globals.h"
#include "LayoutConstants.h"
#include "Localize.h"
#include "engine/controls/Label.h"
#include "engine/data/Numbers.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "framework/DefDataManager.h"
#include "framework/PlayerDataManager.h"
#include "framework/ui/ModalDialogManager.h"
#include "framework/ui/UiTheme.h"
#include "game/data/GameSave.h"
#include "game/ui/WindowParts.h"
#include "game/ui/popups/CmpQuest.h"
#include "game/ui/popups/CmpSkipQuestButton.h"
#include "game/ui/progressBars/ProgressBarHorizontal.h"
#include "game/ui/tutorials/MortlinTutorialType.h"

namespace runevale {

namespace {

/// The count line with the gaps above and below it.
constexpr int COUNT_LINE_HEIGHT = 35;
constexpr int COUNT_BAR_WIDTH = 150;
constexpr int SLOT_GAP = 4;
constexpr int SLOT_STEP = LayoutConstants::QUEST_HEIGHT + SLOT_GAP;
/// How far past the stage's edge a slot slides.
constexpr int SLIDE_OVERSHOOT = 100;

/// The quests completed, and all that there are.
std::pair<int, int> countQuests(GameModeType gameMode, int difficulty) {
    // Endless mode has no completed count here, so its bar starts at 0. Its total comes from the
    // last key plus one, as the keys count from 0: a last key of 41 gives 42.
    const DefDataManager& data = *Globals::GameData;
    if (gameMode == GameModeType::STORY)
        return {Globals::PlayerData->numQuestsCompletedForDifficulty(difficulty),
                data.getStoryDifficultyDef(difficulty).numQuestsAvailable()};
    const auto& quests = data.getEndlessQuestDefs();
    return {0, quests.empty() ? 0 : quests.rbegin()->first + 1};
}

} // namespace

CmpQuestList::CmpQuestList(GameModeType gameMode, int difficulty, bool allowPurchasing,
                           Callback<void(int)> purchaseButtonClickedCB, int extraHeight,
                           Callback<> questTweenFinishedCB)
    : mGameMode(gameMode), mDifficulty(difficulty), mAllowPurchasing(allowPurchasing),
      mPurchaseButtonClickedCB(std::move(purchaseButtonClickedCB)), mExtraHeight(extraHeight),
      mQuestTweenFinishedCB(std::move(questTweenFinishedCB)) {}

std::shared_ptr<DataQuest> CmpQuestList::activeQuest(int slotIndex) const {
    const QuestList& quests = Globals::PlayerData->getActiveQuests(mGameMode, mDifficulty);
    // Fewer quests than slots is normal: with two active quests, slot 2 yields null and is shown
    // without one.
    return slotIndex < std::ssize(quests) ? quests[slotIndex] : nullptr;
}

void CmpQuestList::initialize() {
    const Ref<Image> heading = addThemePicture(*this, "quests_text_small");
    // The heading is made before the frame because its height decides how tall the frame must be.
    // It is centred after the frame, since centring needs the panel's width.
    const double slotsTop = GAP + heading->height() + COUNT_LINE_HEIGHT;
    // Each step includes the gap below a slot, and the last slot has none, so one gap is taken off
    // again.
    const double slotsHeight = Constants::MAX_ACTIVE_QUESTS * SLOT_STEP - SLOT_GAP;
    addWindowFrame(*this, Globals::Theme->createScale9ImageWindowFrame1(LayoutConstants::QUEST_WIDTH + 2 * GAP,
                                                                        slotsTop + slotsHeight + GAP + mExtraHeight));
    centerAcross(*heading, *this, GAP);
    addCountLine(slotsTop - COUNT_LINE_HEIGHT / 2.0);

    for (int index = 0; index < Constants::MAX_ACTIVE_QUESTS; ++index) {
        mQuestComponents[index] = addSlot(index, activeQuest(index));
        mQuestComponents[index]->setPosition(GAP, slotsTop + index * SLOT_STEP);
    }
}

void CmpQuestList::addCountLine(double centerY) {
    const Ref<Label> label = addLabel(*this, Localize("story_num_quests_completed"), "DescriptionLabel");
    const auto [completed, total] = countQuests(mGameMode, mDifficulty);
    mCountBar = add<ProgressBarHorizontal>(completed, total, ProgressBarSize::LARGE, ProgressBarFillColor::GREEN,
                                           COUNT_BAR_WIDTH, true, Globals::Theme->Atlas);
    // Label, gap and bar are centred as one group. In a panel 400 wide with a label of 100, the
    // offset is 110 and `left` is (400 - 110 - 150) / 2 = 70. The bar then runs from 180 to 330,
    // which leaves 70 on the right too.
    const double barOffset = label->width() + GAP / 2.0;
    const int left = toInt((ownWidth() - barOffset - COUNT_BAR_WIDTH) / 2);
    label->setPosition(left, toInt(centerY - label->height() / 2));
    mCountBar->setPosition(left + barOffset, centerY - mCountBar->height() / 2);
}

Ref<CmpQuest> CmpQuestList::addSlot(int slotIndex, std::shared_ptr<DataQuest> questData) {
    const Ref<CmpQuest> slot =
        add<CmpQuest>(slotIndex, std::move(questData),
                      CmpQuest::PurchaseCallback{this, &CmpQuestList::purchaseClickedCB}, mAllowPurchasing);
    // Validating at once builds the slot's content now and not with the next frame, so callers can
    // use it straight away.
    slot->validate();
    return slot;
}

void CmpQuestList::draw() {
    if (!mAllowPurchasing)
        return;
    // The tutorial points at the first slot's button, and is asked for only while that button
    // shows.
    if (CmpSkipQuestButton* skip = mQuestComponents.front()->skipQuestButton(); skip->visible())
        ModalDialogManager::getInstance().showMortlinTutorial(MortlinTutorialType::PURCHASE_QUEST, skip,
                                                              CalloutSide::Up);
}

void CmpQuestList::forceDraw() {
    // This has to come first: validating the panel runs `initialize`, which creates the bar and
    // the slots used below.
    validate();
    mCountBar->validate();
    for (CmpQuest* slot : mQuestComponents)
        if (slot)
            slot->forceDraw();
}

void CmpQuestList::incrementQuestsProgressBar() {
    mCountBar->changeValue(1);
}

void CmpQuestList::purchaseClickedCB(int slotIndex, std::shared_ptr<DataQuest> questData) {
    PlayerDataManager& profile = *Globals::PlayerData;
    // The purchase runs before the owner's callback, which receives its result.
    mPurchaseButtonClickedCB(profile.ActiveGameSave->purchaseQuestCompletion(questData, true));
    // The player data must move on to the next quest before the slide starts, because
    // `slideInSuccessor` reads the slot's new quest through `activeQuest`.
    profile.updateQuestAfterPurchase(slotIndex, mGameMode, mDifficulty);
    slideInSuccessor(slotIndex);
    incrementQuestsProgressBar();
}

void CmpQuestList::slideInSuccessor(int slotIndex) {
    // The spare is made on the first purchase and kept. After a purchase in slot 0, the component
    // that left slot 0 becomes the spare, and a later purchase in slot 2 uses it again. That is
    // why index, quest, position and visibility are all set anew below.
    if (!mTempQuestComponent)
        mTempQuestComponent = addSlot(slotIndex, nullptr);
    CmpQuest& leaving = *mQuestComponents[slotIndex];
    CmpQuest& coming = *mTempQuestComponent;
    coming.setQuestIndex(slotIndex);
    coming.setQuestData(activeQuest(slotIndex));
    coming.setPosition(offStageLeftX(), leaving.y());
    coming.setVisible(true);
    slideOut(leaving);
    // The completion hangs on the incoming slide alone. Both slides take equally long, so the old
    // slot is out of sight by then.
    slideIn(coming).onComplete({this, [this, slotIndex] { slideFinishedCB(slotIndex); }});
}

void CmpQuestList::slideFinishedCB(int slotIndex) {
    // The array must name the component that now stands in the slot, or the next purchase there
    // would slide out the hidden one. The owner is told last, when the panel is ready for another
    // purchase.
    std::swap(mQuestComponents[slotIndex], mTempQuestComponent);
    mTempQuestComponent->setVisible(false);
    mQuestTweenFinishedCB();
}

double CmpQuestList::offStageLeftX() {
    // Positions are relative to the panel, so a full stage width plus the overshoot is used to
    // clear the edge wherever the panel stands. `slideOut` mirrors the distance on the right.
    return -Constants::STAGE_WIDTH - SLIDE_OVERSHOOT;
}

Tween& CmpQuestList::slideOut(CmpQuest& slot) {
    return juggler().tween(slot, SLIDE_SECONDS).x(Constants::STAGE_WIDTH + SLIDE_OVERSHOOT).ease(Ease::InOut);
}

Tween& CmpQuestList::slideIn(CmpQuest& slot) {
    return juggler().tween(slot, SLIDE_SECONDS).x(GAP).ease(Ease::InOut);
}

} // namespace runevale
