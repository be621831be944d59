/*
 * Runs the story map screen: the map, the panel with stage details, the star counters, the comics
 * and the tutorials. The constructor and initialize() consume ids and flags left in Globals,
 * resetting each as it is read so that it serves one visit. A pressed stage comes back from the
 * map and fills the panel. Each draw shows either the first comic or the tutorials that are due,
 * and closing that comic asks for a new draw to get from one to the other.
 */
#include "game/ui/screens/mainMenu/play/ScreenPlayStoryMap.h"

#include "Constants.h"
#include "GlobalAccess.h"
#include "LayoutConstants.h"
#include "Localize.h"
#include "engine/data/Numbers.h"
#include "engine/display/Image.h"
#include "engine/display/InputEvents.h"
#include "engine/display/Juggler.h"
#include "engine/display/Stage.h"
#include "engine/runtime/KeyCode.h"
#include "framework/DefDataManager.h"
#include "framework/ui/ModalDialogManager.h"
#include "framework/ui/PopupManager.h"
#include "framework/ui/UiTheme.h"
#include "game/GameSettings.h"
#include "game/ui/Pictures.h"
#include "game/ui/screens/CmpBuyGemsButton.h"
#include "game/ui/screens/CmpHeader.h"
#include "game/ui/screens/CmpNavigationButton.h"
#include "game/ui/screens/mainMenu/play/CmpComicSelector.h"
#include "game/ui/screens/mainMenu/play/CmpStageButton.h"
#include "game/ui/screens/mainMenu/play/CmpStageDetails.h"
#include "game/ui/screens/mainMenu/play/CmpStoryMap.h"
#include "game/ui/tutorials/MortlinTutorialType.h"

#include <fmt/format.h>

namespace runevale {
namespace {

constexpr int NONE = -1;
constexpr int FIRST_COMIC_ID = 1;
constexpr int FIRST_DIFFICULTY_ID = 1;

constexpr int STAR_TEXT_X = 19;
constexpr int STAR_TEXT_WIDTH = 70;
constexpr int STAR_TEXT_TOP = 2;
constexpr int PLATINUM_TEXT_TOP = 17;

/// Lets the loading screen fade before a tutorial speaks.
constexpr double TUTORIAL_DELAY_AFTER_BATTLE_SECONDS = 0.6;
/// A player who has finished this stage with no more than so many upgrades is reminded of the shop.
constexpr int UPGRADE_REMINDER_STAGE_ID = 6;
constexpr int UPGRADE_REMINDER_MAX_PURCHASES = 2;

ModalDialogManager& dialogs() {
    return ModalDialogManager::getInstance();
}

// The stage is looked up by its id and not through the difficulty on screen, so the reminder can
// also come up on the map of another difficulty. With 2 upgrades bought it still comes, with 3 it
// does not.
bool needsUpgradeReminder() {
    return !activeSave().tutorialHasBeenViewed(MortlinTutorialType::REMEMBER_TO_BUY_UPGRADES) &&
           Globals::GameData->getStageDef(UPGRADE_REMINDER_STAGE_ID).stageData().StarFinishedStageEarned &&
           Globals::PlayerData->numUpgradesPurchased() <= UPGRADE_REMINDER_MAX_PURCHASES;
}

} // namespace

ScreenPlayStoryMap::ScreenPlayStoryMap()
    : mCameFromBattle(std::exchange(Globals::JustCameFromBattle, false)),
      mDifficulty(Globals::GameData->getStoryDifficultyDef(std::exchange(Globals::StoryDifficultyDefIdForMap, NONE))) {
    Globals::PlayerData->spliceOutNullActiveQuestsAllModes();
    Globals::CurrentGameSettings->reset();
    // Lets ScreenPlaySelectMode open on this difficulty's page when the player goes back.
    Globals::StoryDifficultyDefIdForDifficultySelection = mDifficulty.DefId;
    // The key events just record which way is held; the scrolling itself happens once a frame in
    // onEnterFrame(), at a speed that key repeat does not affect.
    if (Constants::ALLOW_KEYBOARD) {
        stage().addEventListener(KeyboardEvent::KEY_DOWN, {this, &ScreenPlayStoryMap::keyCB});
        stage().addEventListener(KeyboardEvent::KEY_UP, {this, &ScreenPlayStoryMap::keyCB});
        addEventListener(FrameEvent::ENTER_FRAME, {this, &ScreenPlayStoryMap::onEnterFrame});
    }
}

void ScreenPlayStoryMap::initialize() {
    ScreenWithNavigation::initialize();
    addNavigationButton({this, &ScreenPlayStoryMap::storyButtonClickedCB}, Localize("button_story"));
    addStarCounters();

    // The details panel is drawn at this scale, so the map must be told the scaled width to keep
    // its stages clear of it.
    const int panelWidth = toInt(CmpStageDetails::COMPONENT_WIDTH * LayoutConstants::DESKTOP_SCALE);
    mMap = add<CmpStoryMap>(mDifficulty, Size{ownWidth(), ownHeight() - HEADER_HEIGHT}, panelWidth,
                            Callback<void(const DefStage&)>{this, &ScreenPlayStoryMap::onStageClickedCB});
    mMap->setY(HEADER_HEIGHT);

    // The stage to return to is used once; without one, the map opens at the unlocked stage
    // farthest to the right. The map must exist by then, as it is the one that finds that stage.
    const int lastPlayedId = std::exchange(Globals::StageDefIdToMakeVisibleOnMap, NONE);
    const DefStage& initialStage =
        lastPlayedId == NONE ? mMap->rightmostStage() : Globals::GameData->getStageDef(lastPlayedId);
    mMap->startAt(initialStage);
    addStageDetails(initialStage);
}

void ScreenPlayStoryMap::addStageDetails(const DefStage& stageDef) {
    mStageDetails = add<CmpStageDetails>(stageDef);
    mStageDetails->setScale(LayoutConstants::DESKTOP_SCALE);
    // The panel starts out at its hidden position and is brought in by onStageClickedCB().
    mStageDetails->setPosition(mStageDetails->hiddenX(),
                               HEADER_HEIGHT + centeredIn(mMap->height(), mStageDetails->height()));
}

void ScreenPlayStoryMap::addStarCounters() {
    mStarCounters = mHeader->add<Sprite>();
    mStarCounters->setTouchable(false);
    mStarCounters->add<Image>(themePicture("map_stars"));
    const auto addCounter = [this](int earned, int possible, int y) {
        const auto text = Globals::Theme->createBitmapFontSpriteDescription(fmt::format("{}/{}", earned, possible),
                                                                            STAR_TEXT_WIDTH, Align::Left);
        text->setPosition(STAR_TEXT_X, y);
        mStarCounters->addChild(text);
    };
    // A stage counts for STARS_PER_STAGE ordinary stars but a single platinum one. If that
    // constant were 3, twelve stages would give totals of 36 and 12.
    const int stages = mDifficulty.numStages();
    addCounter(Globals::PlayerData->numStarsEarnedForDifficulty(mDifficulty.DefId), stages * Constants::STARS_PER_STAGE,
               STAR_TEXT_TOP);
    addCounter(Globals::PlayerData->numPlatinumStarsEarnedForDifficulty(mDifficulty.DefId), stages, PLATINUM_TEXT_TOP);
}

void ScreenPlayStoryMap::draw() {
    ScreenWithNavigation::draw();
    // The counters are placed to the left of the gem button, so the header has to finish its own
    // layout before the button's x is read.
    mHeader->validate();
    const Texture& box = *themePicture("map_stars");
    mStarCounters->setPosition(toInt(mHeader->buyGemsButton()->x() - box.width() - NAV_BUTTON_GAP),
                               mHeader->rowY(box.height()));

    // The comic takes precedence over the tutorials, which wait for the draw that
    // firstComicClosedCB() asks for.
    if (activeSave().flagIsSet(FlagType::FIRST_COMIC_SHOWN))
        checkAndShowMapTutorials();
    else
        showFirstComic();
}

void ScreenPlayStoryMap::onStageClickedCB(const DefStage& stageDef) {
    // The panel gets the new stage before it is shown, so it does not come in with the previous
    // one.
    mStageDetails->setStageDef(stageDef);
    mStageDetails->showPanel();
}

void ScreenPlayStoryMap::onPopupOpening() {
    // Stops a scroll that is still under way, which would otherwise go on behind the popup.
    mMap->stopScrolling();
    ScreenWithNavigation::onPopupOpening();
}

void ScreenPlayStoryMap::onShopPopupClosedCB() {
    ScreenWithNavigation::onShopPopupClosedCB();
    // A visit to the shop can change the equipped character and the hero's bonuses, so the details
    // are redrawn and the hero on the map is switched.
    mStageDetails->invalidate();
    mMap->showEquippedHero();
}

void ScreenPlayStoryMap::storyButtonClickedCB() {
    // Made at the first press and kept for later ones; closing it just takes it off the screen.
    if (!mComicSelector)
        mComicSelector = make<CmpComicSelector>(Callback<>{this, &ScreenPlayStoryMap::onComicSelectorCloseCB});
    addChild(mComicSelector);
}

void ScreenPlayStoryMap::onComicSelectorCloseCB() {
    removeChild(mComicSelector);
}

void ScreenPlayStoryMap::showFirstComic() {
    // Called by hand to put the screen into its state for an open popup; firstComicClosedCB()
    // releases the navigation buttons again.
    onPopupOpening();
    CmpComicSelector::showComic(FIRST_COMIC_ID, true, {this, &ScreenPlayStoryMap::firstComicClosedCB});
    // Set as soon as the comic opens, so that later draws do not open it again.
    activeSave().setFlag(FlagType::FIRST_COMIC_SHOWN);
}

void ScreenPlayStoryMap::firstComicClosedCB() {
    pauseNavButtons(false);
    // The comic also closes when the whole game is taken down, which is no time to start a tutorial: a redraw can wait.
    invalidate();
}

// Decides anew at each draw, with at most one tutorial in view. On the first difficulty, exactly
// one star means the quests tutorial or none at all: with 0 or 2 stars the code goes on to the
// stage button and the upgrade reminder, with 1 it stops here.
void ScreenPlayStoryMap::checkAndShowMapTutorials() {
    if (mDifficulty.DefId == FIRST_DIFFICULTY_ID &&
        Globals::PlayerData->numStarsEarnedForDifficulty(mDifficulty.DefId) == 1) {
        if (!activeSave().tutorialHasBeenViewed(MortlinTutorialType::QUESTS))
            showTutorialWhenSettled({this, &ScreenPlayStoryMap::showQuestsTutorial});
        return;
    }
    dialogs().showMortlinTutorial(MortlinTutorialType::INITIAL_STAGE_BUTTON, mMap->firstStageButton());
    // Whether the stage button tutorial came up is read from the dialog manager, and the reminder
    // gives way to it. The reminder also needs the store button to be there.
    if (!dialogs().dialogIsShowing() && mStoreButton && needsUpgradeReminder())
        showTutorialWhenSettled({this, &ScreenPlayStoryMap::showRememberToBuyUpgradesTutorial});
}

void ScreenPlayStoryMap::showTutorialWhenSettled(const Callback<>& show) {
    // Several draws may fall within the delay. Each one replaces the call still waiting, so the
    // tutorial does not come up twice.
    if (mPendingTutorial)
        mPendingTutorial->cancel();
    if (mCameFromBattle)
        mPendingTutorial = &juggler().delayCall(show, TUTORIAL_DELAY_AFTER_BATTLE_SECONDS);
    else
        show();
}

void ScreenPlayStoryMap::showQuestsTutorial() {
    dialogs().showMortlinTutorial(MortlinTutorialType::QUESTS, mQuestsButton);
}

void ScreenPlayStoryMap::showRememberToBuyUpgradesTutorial() {
    showStoreTutorial(MortlinTutorialType::REMEMBER_TO_BUY_UPGRADES);
}

// Serves both key events: a press sets the flag for its direction and a release clears it. A
// repeated press changes nothing.
void ScreenPlayStoryMap::keyCB(KeyboardEvent& event) {
    const bool isDown = event.type == KeyboardEvent::KEY_DOWN.name;
    if (event.keyCode == 'A' || event.keyCode == KeyCode::LEFT)
        mScrollingLeft = isDown;
    else if (event.keyCode == 'D' || event.keyCode == KeyCode::RIGHT)
        mScrollingRight = isDown;
}

void ScreenPlayStoryMap::onEnterFrame(FrameEvent& event) {
    // The flags are still updated while something covers the map, so a key held all that time
    // scrolls again once the map is free. With both directions held, left wins.
    const bool isCovered =
        contains(mComicSelector) || dialogs().dialogIsShowing() || PopupManager::getInstance().isActivePopup();
    if (!isCovered && (mScrollingLeft || mScrollingRight))
        mMap->scrollByKey(mScrollingLeft ? -1 : 1, event.passedTime);
}

void ScreenPlayStoryMap::onBackButton() {
    // StoryDifficultyDefIdForDifficultySelection is left as the constructor set it, for the mode
    // screen to use.
    Globals::StoryDifficultyDefIdForMap = NONE;
    ScreenWithNavigation::onBackButton();
}

void ScreenPlayStoryMap::onDispose() {
    // A closed selector is no longer a child of this screen, so it has to be disposed of here and
    // not along with the children.
    mComicSelector.disposeAndReset();
}

} // namespace runevale
