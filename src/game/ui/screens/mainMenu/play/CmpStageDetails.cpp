/*
 * Describes one stage, lets the player choose a star, and starts the game with both. Setters and
 * tab changes only store state and invalidate; draw() then fits the name, moves the arrow and
 * fills in the star's text. Apart from that, setHidden() slides the whole panel in or out at the
 * right edge of the stage. Tutorials wait for the slide in to finish, since they point at controls
 * that are still moving until then.
 */
#include "game/ui/screens/mainMenu/play/CmpStageDetails.h"

#include "Constants.h"
#include "Globals.h"
#include "Localize.h"
#include "PlaySound.h"
#include "engine/controls/Label.h"
#include "engine/controls/TabBar.h"
#include "engine/display/Juggler.h"
#include "engine/display/NineSliceImage.h"
#include "framework/ui/ModalDialogManager.h"
#include "framework/ui/UiTheme.h"
#include "game/GameSettings.h"
#include "game/data/DataStage.h"
#include "game/defs/DefStage.h"
#include "game/ui/Pictures.h"
#include "game/ui/StarDisplay.h"
#include "game/ui/WindowParts.h"
#include "game/ui/screens/mainMenu/play/CmpStageDetailsTabButton.h"
#include "game/ui/screens/mainMenu/play/CmpStageStarInfo.h"
#include "game/ui/screens/mainMenu/play/CmpStageTimelinePreview.h"
#include "game/ui/tutorials/MortlinTutorialType.h"
#include "game/ui/widgets/CmpGreenButtonWithLabel.h"

namespace runevale {
namespace {

constexpr int CONTENT_WIDTH = CmpStageStarInfo::COMPONENT_WIDTH;
constexpr int NAME_TOP = 15;
constexpr int TIMELINE_GAP = 5;
constexpr int TIMELINE_HEIGHT = 25;
constexpr int TAB_BAR_GAP = 4;
constexpr int TAB_GAP = 1;
constexpr int ARROW_INDENT = 2;
constexpr int PLAY_HEIGHT = 45;
constexpr int HIDE_BUTTON_OVERLAP = 6;
constexpr double SLIDE_SECONDS = 0.3;

// Passes on whether a tutorial was shown, so that a caller can hold back the next one.
bool showTutorial(MortlinTutorialType type, DisplayObject* origin, CalloutSide side = CalloutSide::Any) {
    return ModalDialogManager::getInstance().showMortlinTutorial(type, origin, side);
}

} // namespace

// Keeps only the address of the definition, which must stay alive for as long as the panel
// describes it. The name gets its final place in draw(), but its height is already needed here to
// place the timeline. The tabs in turn hang from the timeline, so the order of these steps
// matters.
CmpStageDetails::CmpStageDetails(const DefStage& stageDef) : mStageDef(&stageDef) {
    setSize(COMPONENT_WIDTH, COMPONENT_HEIGHT);
    const Ref<NineSliceImage> frame = Globals::Theme->createScale9ImageWindowFrame1(COMPONENT_WIDTH, COMPONENT_HEIGHT);
    // Keeps touches from the stages that lie under the panel.
    frame->setTouchable(true);
    addChild(frame);

    mName = addLabel(*this, stageDef.stageName());
    mTimeline = add<CmpStageTimelinePreview>(CONTENT_WIDTH, TIMELINE_HEIGHT, stageDef);
    centerAcross(*mTimeline, *this, NAME_TOP + mName->height() + TIMELINE_GAP);
    addTabs();
    addButtons();
}

// Adds the tabs in the order of STAGE_STARS. selectedStar() relies on that, as it uses the
// selected index to look up the star.
void CmpStageDetails::addTabs() {
    mTabBar = add<TabBar>("StageDetailsTabButton", TAB_GAP);
    for (StageStarType star : STAGE_STARS)
        mTabs.push_back(mTabBar->addTab<CmpStageDetailsTabButton>(*mStageDef, star));
    // A change of tab does no work itself; the next draw() reads the new index.
    mTabBar->addEventListener(Event::CHANGE, {this, &CmpStageDetails::invalidate});
    centerAcross(*mTabBar, *this, mTimeline->bounds().bottom() + TAB_BAR_GAP);

    mStarInfo = add<CmpStageStarInfo>();
    centerAcross(*mStarInfo, *this, mTabBar->bounds().bottom());
    mTabArrow = addDecoration(*this, themePicture("stage_details_selected_tab_arrow"));
}

void CmpStageDetails::addButtons() {
    mPlayButton = add<CmpGreenButtonWithLabel>(Localize("button_play"),
                                               CmpMenuButton::ClickCallback{this, &CmpStageDetails::playClickedCB},
                                               COMPONENT_WIDTH - 2 * GAP, PLAY_HEIGHT);
    // With a gap of 20 the button is 190 - 40 = 150 wide and its top lies at 275 - 20 - 45 = 210.
    mPlayButton->setPosition(GAP, COMPONENT_HEIGHT - GAP - PLAY_HEIGHT);

    mHideButton = add<Button>("ButtonHideStageDetails");
    mHideButton->setName("hide_stage_details");
    mHideButton->setIcon(themePicture("button_hide_icon_hidden"));
    mHideButton->SoundName = "menu_open";
    mHideButton->addEventListener(Event::TRIGGERED, {this, [this] { setHidden(!mHidden); }});
    // The handle hangs out on the left of the panel, at a negative x, with only its last 6 units
    // over the panel. These are what hiddenX() accounts for.
    centerDown(*mHideButton, *this, HIDE_BUTTON_OVERLAP - mHideButton->width());
}

void CmpStageDetails::draw() {
    const Size nameSize = mName->textSize();
    // Only shrinks: a name twice as wide as the content is drawn at half size, a short one stays
    // at full size.
    mName->setScale(std::min(1.0, CONTENT_WIDTH / nameSize.width));
    // Centres the shrunk name within its unscaled height, so its middle line stays put while the
    // scale changes.
    centerAcross(*mName, *this, NAME_TOP + centeredIn(nameSize.height, mName->height()));

    // The tabs are children of the tab bar, so their bounds are converted to the panel's
    // coordinates before the arrow, a child of the panel, is placed by them.
    const Rect tab = mTabs.at(mTabBar->selectedIndex())->boundsIn(this);
    mTabArrow->setPosition(tab.x + ARROW_INDENT, tab.bottom());
    mStarInfo->show(*mStageDef, selectedStar());
}

StageStarType CmpStageDetails::selectedStar() const {
    return STAGE_STARS.at(mTabBar->selectedIndex());
}

// Setting the same stage again changes nothing. For another one, the name, the timeline and every
// tab get the new definition before the selection is checked.
void CmpStageDetails::setStageDef(const DefStage& stageDef) {
    if (stageDef.DefId == mStageDef->DefId)
        return;
    mStageDef = &stageDef;
    mName->setText(stageDef.stageName());
    mTimeline->setStageDef(stageDef);
    for (CmpStageDetailsTabButton* tab : mTabs)
        tab->setStageDef(stageDef);
    // Judged by the new stage: if it locks the chosen star, the choice falls back to the first
    // tab.
    if (starIsLocked(stageDef.stageData(), selectedStar()))
        mTabBar->setSelectedIndex(0);
    // Needed because the selected index often stays the same, and then no change of tab would
    // bring on a redraw.
    invalidate();
}

// A panel already in view doesn't slide, so the star tutorial is asked for directly. Otherwise it
// comes up when the slide has finished.
void CmpStageDetails::showPanel() {
    if (!mHidden) {
        showStarTutorial();
        return;
    }
    playSound("menu_open");
    setHidden(false);
}

// The overlap is measured inside the panel, so it is scaled to the stage: at half scale the panel
// rests 3 units inside the right edge, not 6.
double CmpStageDetails::hiddenX() const {
    return Constants::STAGE_WIDTH - HIDE_BUTTON_OVERLAP * scaleX();
}

void CmpStageDetails::setHidden(bool hidden) {
    // Changes at once, not at the end of the slide, so a press on the handle halfway turns the
    // panel around.
    mHidden = hidden;
    mHideButton->setIcon(themePicture(hidden ? "button_hide_icon_hidden" : "button_hide_icon_shown"));
    // The sound belongs to the next press, so a hidden panel holds the one for opening.
    mHideButton->SoundName = hidden ? "menu_open" : "menu_close";

    // Drops a slide still under way, or two tweens would pull at x together.
    juggler().removeTweens(this);
    // Shown, the panel ends flush with the right edge of the stage. Only this direction gets a
    // completion callback.
    Tween& slide = juggler().tween(this, SLIDE_SECONDS).x(hidden ? hiddenX() : Constants::STAGE_WIDTH - width());
    if (!hidden)
        slide.onComplete({this, &CmpStageDetails::showStagePanelCompleteCB});
}

// Shows at most one tutorial at a time. The play button's comes first, and the ones about stars
// get their turn only when it isn't shown. A stage without stars explains the star system, any
// other goes by its count.
void CmpStageDetails::showStagePanelCompleteCB() {
    if (showTutorial(MortlinTutorialType::STAGE_PLAY_BUTTON, mPlayButton))
        return;
    if (mStageDef->stageData().starsEarned() == 0)
        showTutorial(MortlinTutorialType::STAR_SYSTEM, mTabBar);
    else
        showStarTutorial();
}

// Reacts to exactly one star and to a full set; other counts show nothing. The full set points at
// the last tab, so the platinum star has to stay last in STAGE_STARS.
void CmpStageDetails::showStarTutorial() {
    const int stars = mStageDef->stageData().starsEarned();
    if (stars == 1)
        showTutorial(MortlinTutorialType::STAGE_STAR_TYPES, mTabBar);
    else if (stars == Constants::STARS_PER_STAGE)
        showTutorial(MortlinTutorialType::PLATINUM_STAGE_STAR, mTabs.back(), CalloutSide::Left);
}

void CmpStageDetails::playClickedCB(Event& event) {
    // The settings must hold the stage and star before the game starts. Both are read at the
    // moment of the press.
    Globals::CurrentGameSettings->setStoryMode(*mStageDef, selectedStar());
    Globals::startGame();
    event.stopImmediatePropagation();
}

} // namespace runevale
