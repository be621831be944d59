/*
 * Shows a row of mode pages to swipe through, with an indicator that follows the scroller and also
 * drives it. Each draw asks showChosenPage() which page to turn to, going by notes that other
 * screens leave in Globals. The choice travels through the indicator, whose change event makes
 * pageChosenCB() scroll the row. A story page's play button leads on to the map, while endless and
 * arena start the game directly.
 */
#include "game/ui/screens/mainMenu/play/ScreenPlaySelectMode.h"

#include "Constants.h"
#include "Globals.h"
#include "analytics/flox/FloxEventType.h"
#include "analytics/flox/FloxLog.h"
#include "engine/controls/PageIndicator.h"
#include "engine/controls/ScrollContainer.h"
#include "engine/display/Quad.h"
#include "framework/DefDataManager.h"
#include "framework/PlayerDataManager.h"
#include "game/GameSettings.h"
#include "game/ui/Pictures.h"
#include "game/ui/WindowParts.h"
#include "game/ui/screens/mainMenu/play/CmpPaidModePanel.h"
#include "game/ui/screens/mainMenu/play/CmpStoryDifficulty.h"

namespace runevale {
namespace {

constexpr int NONE = -1;
using PlayCallback = Callback<void(Event&)>;

// Starts the game at once, so the caller must have set the mode in CurrentGameSettings before.
void startMode(const char* analyticsEvent) {
    if (Constants::LOG_ANALYTICS)
        FloxLog::logEvent(analyticsEvent);
    Globals::startGame();
}

} // namespace

ScreenPlaySelectMode::ScreenPlaySelectMode() {
    Globals::PlayerData->spliceOutNullActiveQuestsAllModes();
    Globals::CurrentGameSettings->reset();
}

void ScreenPlaySelectMode::initialize() {
    ScreenBase::initialize();
    mPages = add<ScrollContainer>(ScrollContainer::Axis::Horizontal);
    mPages->setSize(CmpModePanelBase::PAGE_WIDTH, CmpModePanelBase::PANEL_GRAPHICAL_HEIGHT);
    mPages->setLayout({.flow = Layout::Flow::Row});
    mPages->setSnapToPixels(true);
    mPages->setSnapToPages(true);
    mPages->setClipContent(false);
    // The pages must exist before the indicator, which takes their number from the scroller's
    // children.
    addPages();

    mPageIndicator = add<PageIndicator>(mPages->numChildren());
    mPageIndicator->addEventListener(Event::CHANGE, {this, &ScreenPlaySelectMode::pageChosenCB});
    mPages->addEventListener(ScrollContainer::SCROLL,
                             {this, [this] { mPageIndicator->setSelectedIndex(mPages->pageIndex()); }});
}

void ScreenPlaySelectMode::addPages() {
    // The story pages must be added first and in the order of their ids, from 1 without gaps,
    // because other methods take id - 1 as the page index. The id is copied into the callback,
    // which outlives the loop.
    for (const auto& [id, difficulty] : Globals::GameData->getStoryDifficultyDefs())
        if (id <= Constants::MAX_DIFFICULTY_AVAILABLE)
            addPage(make<CmpStoryDifficulty>(PlayCallback{this, [this, id = id] { storyDifficultyPlayClickedCB(id); }},
                                             difficulty));
    if (Constants::ENDLESS_MODE_ENABLED)
        mEndlessPage =
            addPage(make<CmpEndlessMode>(PlayCallback{this, &ScreenPlaySelectMode::endlessModePlayClickedCB}, this));
    if (Constants::ARENA_MODE_ENABLED)
        mArenaPage =
            addPage(make<CmpArenaMode>(PlayCallback{this, &ScreenPlaySelectMode::arenaModePlayClickedCB}, this));

    // A sheet behind the first page reaches past both ends of the row, so that a drag can start anywhere across the
    // stage.
    const int numPages = mPages->numChildren();
    // With five pages of 300 on a screen of 800, the sheet is 3100 wide and runs from -800 to
    // 2300, which is 800 past each end. It is a child of the first page, since as a child of the
    // scroller it would count as a page of its own.
    const Ref<Quad> band = make<Quad>(numPages * mPages->width() + 2 * ownWidth(), mPages->height());
    band->setAlpha(0);
    band->setX(-ownWidth());
    static_cast<Sprite*>(mPages->getChildAt(0))->addChildAt(band, 0);
}

int ScreenPlaySelectMode::addPage(DisplayObject* page) {
    mPages->addChild(page);
    return mPages->numChildren() - 1;
}

void ScreenPlaySelectMode::draw() {
    ScreenBase::draw();
    centerAcross(*mPages, *this, HEADER_HEIGHT + centeredIn(ownHeight() - HEADER_HEIGHT, mPages->height()));
    centerAcross(*mPageIndicator, *this, ownHeight() - mPageIndicator->height());
    showChosenPage();
}

void ScreenPlaySelectMode::showChosenPage() {
    // GoToModeSelectScreen is set in the first three cases alike, so the two that name a mode must
    // be tested before the plain one.
    if (Globals::GoToModeSelectScreen && Globals::GoToModeSelectArena) {
        Globals::GoToModeSelectArena = false;
        showPage(mArenaPage, true);
    } else if (Globals::GoToModeSelectScreen && Globals::GoToModeSelectEndless) {
        Globals::GoToModeSelectEndless = false;
        showPage(mEndlessPage, true);
    } else if (Globals::GoToModeSelectScreen) {
        Globals::GoToModeSelectScreen = false;
        showPage(highestUnlockedStoryPage(), false);
    } else if (Globals::StoryDifficultyDefIdForDifficultySelection != NONE) {
        // Back on the page of the map just left. The story's pages come first, in the order of their ids.
        showPage(std::exchange(Globals::StoryDifficultyDefIdForDifficultySelection, NONE) - 1, false);
    } else {
        showPage(highestUnlockedStoryPage(), false);
    }
}

// The flag is lowered before the index is set, because pageChosenCB() reads it when the indicator
// reports the change. As it starts out false, the first page comes without a slide whatever is
// passed. It is raised again at the end, so that later changes slide even if the callback did not
// run.
void ScreenPlaySelectMode::showPage(int index, bool slide) {
    // A mode whose switch is off has no page to show.
    if (index == NONE)
        index = highestUnlockedStoryPage();
    mSlideToPage = mSlideToPage && slide;
    mPageIndicator->setSelectedIndex(index);
    mSlideToPage = true;
}

// Difficulty 1 is page 0, which holds as long as the story pages stand first in the row.
int ScreenPlaySelectMode::highestUnlockedStoryPage() const {
    return Globals::PlayerData->highestStoryDifficultyDefUnlocked().DefId - 1;
}

void ScreenPlaySelectMode::pageChosenCB() {
    // While the player drags, the scroll listener sets the indicator to the page that the scroller
    // already reports. The two are then equal and no scroll is started against the drag.
    if (mPageIndicator->selectedIndex() != mPages->pageIndex())
        mPages->scrollToPage(mPageIndicator->selectedIndex(), mSlideToPage ? ScrollContainer::PAGE_THROW_SECONDS : 0);
    mSlideToPage = true;
}

void ScreenPlaySelectMode::storyDifficultyPlayClickedCB(int difficultyId) {
    // Stored before the event goes out, as the constructor of ScreenPlayStoryMap takes the id from
    // there.
    Globals::StoryDifficultyDefIdForMap = difficultyId;
    dispatchEventWith(SHOW_PLAY_STORY_MAP);
}

void ScreenPlaySelectMode::endlessModePlayClickedCB() {
    Globals::CurrentGameSettings->setEndlessMode(false);
    startMode(FloxEventType::PLAY_ENDLESS);
}

// Relies on the constructor having reset the settings, so that the mode is set on a fresh state.
void ScreenPlaySelectMode::arenaModePlayClickedCB() {
    Globals::CurrentGameSettings->setArenaMode();
    startMode(FloxEventType::PLAY_ARENA);
}

} // namespace runevale
