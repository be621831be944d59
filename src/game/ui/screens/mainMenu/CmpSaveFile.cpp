/*
 * Shows one save slot in one of three forms: the summary of a used slot, a plain offer of a new
 * game, or that offer with a choice between normal and expert mode. The parts for all forms are
 * built once in initialize(), and draw() only switches, moves and fills them, so a change to the
 * save shows after invalidate(). Choosing the slot ends in selectCB(), which passes its index to
 * the owner. Deleting goes through a confirmation, then resets the slot and tells the owner.
 */
#include "game/ui/screens/mainMenu/CmpSaveFile.h"

#include "Constants.h"
#include "Globals.h"
#include "Localize.h"
#include "Utils.h"
#include "engine/controls/Button.h"
#include "engine/controls/Label.h"
#include "engine/display/Image.h"
#include "framework/DefDataManager.h"
#include "framework/PlayerDataManager.h"
#include "framework/ui/ModalDialogManager.h"
#include "framework/ui/UiTheme.h"
#include "game/ui/WindowParts.h"
#include "game/ui/dialogs/DialogConfirmChoice.h"

#include <fmt/format.h>

namespace runevale {

namespace {

// Both the stars counted and the number of stages come from this one difficulty, so stars won on
// another do not show in the row.
constexpr int STORY_DIFFICULTY = 1;
constexpr int TEXT_LEFT = 9;
constexpr int BUTTON_GAP = 4;
constexpr Size MODE_BUTTON_SIZE{66, 32};
constexpr int SLOT_NUMBER_WIDTH = 40;
constexpr int TAG_Y = 3;
constexpr int SLOT_NUMBER_Y = 7;
constexpr int SLOT_NUMBER_Y_UNDER_TAG = 13;
constexpr int DETAIL_TEXT_WIDTH = 60;
// Measured from the detail's own position: the text for the clock at (50, 3) starts at (67, 4).
constexpr Point DETAIL_TEXT_OFFSET{17, 1};

struct Detail {
    const char* icon;
    Point position;
};
constexpr Detail DETAILS[] = {{"icon_save_clock", {50, 3}},
                              {"icon_save_gem", {50, 18}},
                              {"icon_save_star", {133, 3}},
                              {"icon_save_platinum_star", {133, 18}}};

/// In the order of `DETAILS`.
std::array<std::string, std::size(DETAILS)> describe(const GameSave& save) {
    int stars = 0;
    int platinumStars = 0;
    for (const auto& [id, stage] : save.StoryDifficultyData.at(STORY_DIFFICULTY).StageData) {
        stars += stage.normalStarsEarned();
        platinumStars += stage.StarPlatinumEarned;
    }
    // The totals cover every stage of the difficulty, not just those with saved data. With 20
    // stages and 3 normal stars for each, 12 earned stars would read "12/60", and 5 platinum ones
    // "5/20".
    const int numStages = Globals::GameData->getStoryDifficultyDef(STORY_DIFFICULTY).numStages();
    return {Utils::formatTimeHoursMinutesAndSeconds(save.StatsData.readValue(GameStatType::PLAY_TIME)),
            std::to_string(save.Gems), fmt::format("{}/{}", stars, numStages * Constants::STARS_PER_STAGE),
            fmt::format("{}/{}", platinumStars, numStages)};
}

std::string modeName(bool expertMode) {
    return Localize(expertMode ? "button_play_expert" : "button_play_normal");
}

} // namespace

CmpSaveFile::CmpSaveFile(int slotIndex, Callback<void(int)> selectedCB, Callback<> deletedCB)
    : mSlotIndex(slotIndex), mSelectedCB(std::move(selectedCB)), mDeletedCB(std::move(deletedCB)) {
    setName(fmt::format("saveSlot{}", slotIndex));
    setSize(COMPONENT_WIDTH, COMPONENT_HEIGHT);
}

// An unused slot needs a GameSave object too, since hasBeenUsed() is asked of it and
// startNewGame() writes the mode into it.
GameSave& CmpSaveFile::save() const {
    return *Globals::PlayerData->GetGameSave(mSlotIndex);
}

bool CmpSaveFile::saveDataHasBeenUsed() const {
    return save().hasBeenUsed();
}

void CmpSaveFile::initialize() {
    // Added first, so that it lies beneath the mode buttons and the delete button, which must get
    // their own presses. It also has to exist before addClickHandler() uses it.
    mButton = add<Button>();
    mButton->setSize(COMPONENT_WIDTH, COMPONENT_HEIGHT);
    addClickHandler();
    mNewGameLabel = addLabel(*this, Localize("new_game"));
    addModeButtons();
    addSummary();
}

void CmpSaveFile::addModeButtons() {
    mModeButtons = add<Sprite>();
    // 66 + 4 makes a step of 70, so the normal button starts at 250 - 140 = 110 and the expert one
    // at 250 - 70 = 180. The latter ends at 246, one gap short of the row's edge.
    const double step = MODE_BUTTON_SIZE.width + BUTTON_GAP;
    for (const bool expertMode : {false, true}) {
        const Ref<Button> button = mModeButtons->add<Button>("ButtonBuy");
        button->setLabel(modeName(expertMode));
        button->setSize(MODE_BUTTON_SIZE.width, MODE_BUTTON_SIZE.height);
        centerDown(*button, *this, COMPONENT_WIDTH - (expertMode ? 1 : 2) * step);
        button->addEventListener(Event::TRIGGERED, {this, [this, expertMode] { startNewGame(expertMode); }});
    }
}

void CmpSaveFile::addSummary() {
    const UiTheme& theme = *Globals::Theme;
    mSummary = add<Sprite>();
    // Slots count from 0 in the code and from 1 on the screen, so index 0 reads "#1".
    mSlotNumber = theme.createBitmapFontSprite(fmt::format("#{}", mSlotIndex + 1), SLOT_NUMBER_WIDTH, Align::Left);
    mSummary->addChild(mSlotNumber);
    mDifficultyTag = addLabel(*mSummary, {}, "DescriptionSmallLabel");
    mDifficultyTag->setPosition(TEXT_LEFT, TAG_Y);

    // DETAILS, mDetailTexts and the array from describe() share one index, so a new detail needs
    // an entry at the same place in all three.
    for (std::size_t index = 0; index < mDetailTexts.size(); ++index) {
        const auto [x, y] = DETAILS[index].position;
        addThemePicture(*mSummary, "save_data_backer")->setPosition(x, y);
        addThemePicture(*mSummary, DETAILS[index].icon)->setPosition(x, y);
        mDetailTexts[index] = theme.createBitmapFontSpriteDescriptionSmall({}, DETAIL_TEXT_WIDTH, Align::Left);
        mDetailTexts[index]->setPosition(x + DETAIL_TEXT_OFFSET.x, y + DETAIL_TEXT_OFFSET.y);
        mSummary->addChild(mDetailTexts[index]);
    }

    // As a child of the summary it is hidden along with it, so an empty slot cannot be deleted.
    const Ref<Button> deleteButton = mSummary->add<Button>("ButtonDeleteSaveFile");
    deleteButton->setName(fmt::format("deleteSlot{}", mSlotIndex));
    centerDown(*deleteButton, *this, COMPONENT_WIDTH - deleteButton->width() - BUTTON_GAP);
    deleteButton->addEventListener(Event::TRIGGERED, {this, &CmpSaveFile::deleteClickedCB});
}

void CmpSaveFile::draw() {
    const bool used = saveDataHasBeenUsed();
    const bool offersModes = !used && Globals::PlayerData->expertModeAllowed();
    // An empty slot is not highlighted even when it is the active one.
    const bool highlighted = used && Globals::PlayerData->ActiveGameSave->SaveSlotIndex == mSlotIndex;

    mButton->setStyleName(highlighted ? "ButtonBuy" : "");
    // While modes are offered the row itself takes no touches, so a game can be started only
    // through a button that sets its mode.
    mButton->setTouchable(!offersModes);
    mModeButtons->setVisible(offersModes);
    mNewGameLabel->setVisible(!used);
    // Put back to the left each time, because an earlier draw may have centred it. It stays there
    // only when the mode buttons need the right side.
    mNewGameLabel->setPosition(TEXT_LEFT, SLOT_NUMBER_Y);
    if (!offersModes)
        centerAcross(*mNewGameLabel, *this, SLOT_NUMBER_Y);
    mSummary->setVisible(used);
    if (used)
        drawSummary();
}

void CmpSaveFile::drawSummary() {
    const UiTheme& theme = *Globals::Theme;
    const bool showsTag = Globals::PlayerData->expertModeAllowed();
    // The tag stands at y 3, so the number moves down from 7 to 13 to make room for it.
    mSlotNumber->setPosition(TEXT_LEFT, showsTag ? SLOT_NUMBER_Y_UNDER_TAG : SLOT_NUMBER_Y);
    mDifficultyTag->setVisible(showsTag);
    mDifficultyTag->setText(modeName(save().ExpertMode));
    mDifficultyTag->setTextFormat(save().ExpertMode ? theme.OrangeBitmapSmallDescriptionFontFormat
                                                    : theme.WhiteBitmapSmallDescriptionFontFormat);

    const auto texts = describe(save());
    for (std::size_t index = 0; index < texts.size(); ++index)
        mDetailTexts[index]->setText(texts[index]);
}

void CmpSaveFile::addClickHandler() {
    mButton->addEventListener(Event::TRIGGERED, {this, &CmpSaveFile::selectCB});
}

void CmpSaveFile::removeClickHandler() {
    // Names the same object and method as addClickHandler(), which is how the listener to remove
    // is identified.
    mButton->removeEventListener(Event::TRIGGERED, {this, &CmpSaveFile::selectCB});
}

void CmpSaveFile::selectCB() {
    mSelectedCB(mSlotIndex);
}

void CmpSaveFile::startNewGame(bool expertMode) {
    Utils::logInfo(
        fmt::format("Player chose {} mode for save slot [{}]", expertMode ? "expert" : "normal", mSlotIndex));
    // Stored before the slot is selected, so that the owner's callback already finds the chosen
    // mode in the save.
    save().ExpertMode = expertMode;
    selectCB();
}

void CmpSaveFile::deleteClickedCB() {
    Utils::logInfo(fmt::format("Player clicked delete on save slot [{}]", mSlotIndex));
    const DialogBase::PressCallback confirmed{this, &CmpSaveFile::deleteConfirmedCB};
    ModalDialogManager::getInstance().showDialog(
        make<DialogConfirmChoice>(confirmed, Localize("save_file_delete_conf")), true, PopupTweenType::GROW,
        ModalDialogManager::DEFAULT_OVERLAY_ALPHA, -Constants::STAGE_HEIGHT / 4);
}

void CmpSaveFile::deleteConfirmedCB() {
    Globals::PlayerData->resetSaveData(mSlotIndex);
    // The row turns into the offer of a new game at its next draw. The owner is told last, when
    // the slot is already empty.
    invalidate();
    mDeletedCB();
}

} // namespace runevale
