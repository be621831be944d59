/*
 * Builds the results window in steps that hand measurements on: the title's lower edge limits the
 * rows, and in story mode the stars fill the room between title and rows. A star just earned is
 * celebrated first; when it lands, either one tutorial is shown or the finished stage is counted
 * towards the rating prompt. The buttons then replay, leave or go on to the next stage, and the
 * last two reset the shared settings.
 */
#include "game/ui/screens/gameOver/CmpGameOverResults.h"

#include "Constants.h"
#include "GlobalAccess.h"
#include "Localize.h"
#include "engine/controls/FocusManager.h"
#include "engine/controls/Label.h"
#include "engine/data/Numbers.h"
#include "engine/display/NineSliceImage.h"
#include "framework/GameRoot.h"
#include "framework/PlayerDataManager.h"
#include "framework/ratePrompt/RatePromptManagerBase.h"
#include "framework/ui/ModalDialogManager.h"
#include "framework/ui/PopupManager.h"
#include "framework/ui/UiTheme.h"
#include "game/GameSettings.h"
#include "game/defs/DefStage.h"
#include "game/ui/Pictures.h"
#include "game/ui/WindowParts.h"
#include "game/ui/popups/PopupScoreBreakdown.h"
#include "game/ui/screens/gameOver/BattleResults.h"
#include "game/ui/screens/gameOver/CmpResultsStars.h"
#include "game/ui/screens/gameOver/ScreenGameOver.h"
#include "game/ui/tutorials/MortlinTutorialType.h"
#include "game/ui/widgets/CmpMainButtonWithLabel.h"

namespace runevale {
namespace {

constexpr int WINDOW_WIDTH = 360;
constexpr int STORY_HEIGHT = 235;
constexpr int OTHER_MODES_HEIGHT = 230;
constexpr int INNER_INSET = 15;
constexpr int MARGIN = 20;
constexpr int ROWS_MARGIN = 24;
constexpr int BUTTON_WIDTH = 65;
constexpr int BUTTON_HEIGHT = 40;
constexpr int GAP = 5;
constexpr int ROWS_GAP_BELOW_TITLE = 2;
/// Leaves the stars their room above four rows.
constexpr double MAX_ROWS_SCALE = 0.9;
constexpr int STARS_LIFT = 3;
constexpr int FIRST_STAGE_WITH_STARS_TUTORIAL = 3;

bool viewed(MortlinTutorialType tutorial) {
    return Globals::PlayerData->ActiveGameSave->tutorialHasBeenViewed(tutorial);
}

} // namespace

// Whether the map tutorial is due is asked once, here, so the offer of a next stage and the choice
// of tutorial after the star's landing go by the same answer even if the save changes in between.
CmpGameOverResults::CmpGameOverResults(ScreenGameOver* parentScreen)
    : mParentScreen(parentScreen), mIsStory(settings().GameMode == GameModeType::STORY),
      mMapTutorialIsDue(!viewed(MortlinTutorialType::MAP_BUTTON)) {
    setSize(WINDOW_WIDTH, mIsStory ? STORY_HEIGHT : OTHER_MODES_HEIGHT);
    setSightRole(SightRole::Window);
}

int CmpGameOverResults::mainButtonStartY() const {
    // In story mode this is 235 - 20 - 40 = 175, in the other modes 170.
    return toInt(ownHeight() - MARGIN - BUTTON_HEIGHT);
}

void CmpGameOverResults::initialize() {
    const double titleBottom = addWindow();
    const double rowsTop = addRows(titleBottom);
    addButtons();
    // The stars come after the buttons because the landing callback may point a tutorial at
    // mLeaveButton.
    if (mIsStory)
        addStars(titleBottom, rowsTop);
    // The focus manager is given the finished list of buttons, so it opens last. Without a
    // keyboard it stays null.
    if (Constants::ALLOW_KEYBOARD)
        mFocusManager = FocusManager::open(this, mButtons);
}

double CmpGameOverResults::addWindow() {
    addWindowFrame(*this, Globals::Theme->createScale9ImageWindowFrame2(ownWidth(), ownHeight()));
    const auto inner =
        Globals::Theme->createScale9ImageRendererBg2(ownWidth() - 2 * INNER_INSET, ownHeight() - 2 * INNER_INSET);
    inner->setPosition(INNER_INSET, INNER_INSET);
    inner->setTouchable(false);
    addChild(inner);

    const Ref<Image> title = addDecoration(*this, battlePicture("results_image"));
    centerAcross(*title, *this, MARGIN);
    return title->bounds().bottom();
}

double CmpGameOverResults::addRows(double titleBottom) {
    const StatsGroup rows = battleResultRows();
    const Ref<Label> names = addLabel(*this, rows.statNames());
    const Ref<Label> values = addLabel(*this, rows.statValues(), "TitleLabelRightAligned");
    values->setTextFormat(Globals::Theme->GoldBitmapOutlineFontFormat);

    const double highest = titleBottom + ROWS_GAP_BELOW_TITLE;
    const double lowest = mainButtonStartY() - GAP;
    // The tightest of three limits wins, measured on the labels before they are scaled. In story
    // mode with the title ending at 60, the rows have 62 to 170, or 108 points; names 150 high
    // allow 0.72. Labels 200 and 160 wide allow 312 / 360, about 0.87, so the scale is 0.72.
    const double scale = std::min({MAX_ROWS_SCALE, (lowest - highest) / names->height(),
                                   (ownWidth() - 2 * ROWS_MARGIN) / (names->width() + values->width())});
    names->setScale(scale);
    values->setScale(scale);
    // Story rows rest on the buttons, which leaves the spare room above them to the stars. In the
    // other modes the rows hang from the title.
    const int top = toInt(mIsStory ? lowest - names->height() : highest);
    names->setPosition(ROWS_MARGIN, top);
    values->setPosition(toInt(ownWidth() - ROWS_MARGIN - values->width()), top);
    return top;
}

void CmpGameOverResults::addStars(double titleBottom, double rowsTop) {
    mStars = add<CmpResultsStars>(*settings().StageDef);
    // With the title ending at 60, rows from 120 and stars 40 high, the stars stand at 60 + 10 - 3
    // = 67.
    centerAcross(*mStars, *this, titleBottom + centeredIn(rowsTop - titleBottom, mStars->height()) - STARS_LIFT);
    // With a star just earned, counting the stage waits for the landing, which may show a tutorial
    // instead.
    if (settings().StarJustEarned)
        mStars->celebrate(settings().StarType, {this, &CmpGameOverResults::starLandedCB});
    else if (settings().FinishedStage)
        countFinishedStage();
}

void CmpGameOverResults::addButtons() {
    // Has to stay the first button added: scoreClickedCB() gives the focus back to the front of
    // mButtons.
    if (settings().HasScoring)
        addButton("button_score", &CmpGameOverResults::scoreClickedCB)->SoundName = "menu_open";
    addButton("button_retry", &CmpGameOverResults::retryClickedCB);
    mLeaveButton = addButton(mIsStory ? "button_map" : "button_home", &CmpGameOverResults::leaveClickedCB);
    if (mayOfferNextStage())
        addButton("button_next_stage", &CmpGameOverResults::nextClickedCB);

    // The last button's gap is taken off again. Four buttons need 4 * 70 - 5 = 275 of the 360
    // points, which leaves 85 to share between the two sides.
    int x = centeredIn(ownWidth(), static_cast<int>(mButtons.size()) * (BUTTON_WIDTH + GAP) - GAP);
    for (Button* button : mButtons) {
        button->setPosition(x, mainButtonStartY());
        x += BUTTON_WIDTH + GAP;
    }
}

Button* CmpGameOverResults::addButton(std::string_view token, void (CmpGameOverResults::*action)()) {
    // The list keeps the order of adding, which is also the order from left to right.
    return mButtons.emplace_back(add<CmpMainButtonWithLabel>(
        Localize(token), CmpMenuButton::ClickCallback{this, action}, BUTTON_WIDTH, BUTTON_HEIGHT));
}

bool CmpGameOverResults::mayOfferNextStage() const {
    // Until the map tutorial has been seen, the player is left to go by the map button. Expert
    // mode and switched-off tutorials lift this.
    const bool mustSeeMapFirst =
        Constants::SHOW_TUTORIALS && mMapTutorialIsDue && !Globals::PlayerData->ActiveGameSave->ExpertMode;
    return mIsStory && !mustSeeMapFirst && nextStageIsOnOffer();
}

void CmpGameOverResults::starLandedCB() {
    // The tutorials are tried in order of priority, and the first that applies ends the search.
    // The parent screen's second one is tried only if its first returns false, and the stage is
    // counted only if both do.
    ModalDialogManager& dialogs = ModalDialogManager::getInstance();
    if (mMapTutorialIsDue)
        dialogs.showMortlinTutorial(MortlinTutorialType::MAP_BUTTON, mLeaveButton, CalloutSide::Up);
    else if (settings().StageDef->DefId >= FIRST_STAGE_WITH_STARS_TUTORIAL &&
             !viewed(MortlinTutorialType::RESULTS_STARS_CLICK))
        dialogs.showMortlinTutorial(MortlinTutorialType::RESULTS_STARS_CLICK,
                                    mStars->starButton(mStars->firstStarToPlayFor()), CalloutSide::Up);
    else if (!mParentScreen->showUpgradesStoreTutorial() && !mParentScreen->showTwitterTutorial())
        countFinishedStage();
}

void CmpGameOverResults::countFinishedStage() {
    // Finished stages count only once the store tutorial has been viewed, and only where a rating
    // prompt manager exists.
    if (viewed(MortlinTutorialType::STORE_BUTTON) && Globals::RatePromptMgr)
        Globals::RatePromptMgr->incrementEventCounter();
}

void CmpGameOverResults::scoreClickedCB() {
    // Handed to the popup as its callback, to put the keyboard focus back on the score button.
    const auto refocus = [this] {
        if (mFocusManager)
            mFocusManager->setFocus(mButtons.front());
    };
    const auto data =
        std::make_shared<PopupDataScoreBreakdown>(PopupTweenType::GROW, Callback<void(Event&)>{this, refocus});
    PopupManager::getInstance().showPopup(make<PopupScoreBreakdown>(data), true);
}

void CmpGameOverResults::retryClickedCB() {
    // The settings are not reset here, so the new battle starts from the ones this battle had.
    Globals::startGame();
}

void CmpGameOverResults::leaveClickedCB() {
    // Leaving the scene settles the battle's last statistics, which need the settings and belong in the save.
    Globals::Game->changeScene(SceneType::MAIN_MENU);
    settings().reset();
    Globals::PlayerData->saveGame();
}

void CmpGameOverResults::nextClickedCB() {
    // Stage and star are fetched before reset(), which would take them from the settings. The next
    // stage needs no null check, as this button is added only when nextStageIsOnOffer() has found
    // one.
    const DefStage& next = *settings().StageDef->nextStageDef();
    const StageStarType star = settings().StarType;
    settings().reset();
    settings().setStoryMode(next, star);
    Globals::startGame();
}

} // namespace runevale
