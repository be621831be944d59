/*
 * Builds the title screen and moves it between the three states held in mState. The constructor
 * picks the first state, initialize adds the children and draw places them for the state in force.
 * From there the click callbacks drive tweens: the start button or the save slots icon slides the
 * slot window in, and a chosen slot becomes the active save and sends the window out again. Touch
 * on the main buttons stays off from the moment the window comes in until saveWindowGoneCB runs.
 */
#include "game/ui/screens/mainMenu/ScreenMainMenu.h"

#include "Constants.h"
#include "Globals.h"
#include "Localize.h"
#include "ServiceSettings.h"
#include "Shell.h"
#include "Utils.h"
#include "engine/controls/Label.h"
#include "engine/core/RunState.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "framework/PlayerDataManager.h"
#include "framework/gameCenter/GameCenterLeaderboardType.h"
#include "framework/gameCenter/GameCenterManagerBase.h"
#include "framework/ui/ModalDialogManager.h"
#include "framework/ui/PopupManager.h"
#include "game/ui/Pictures.h"
#include "game/ui/WindowParts.h"
#include "game/ui/popups/PopupDataShowTextInfo.h"
#include "game/ui/popups/PopupShowTextInfo.h"
#include "game/ui/screens/CmpHeader.h"
#include "game/ui/screens/mainMenu/CmpSaveFileSelect.h"
#include "game/ui/tutorials/MortlinTutorialType.h"
#include "game/ui/widgets/CmpGreenButtonWithLabel.h"
#include "game/ui/widgets/CmpMainButtonWithIcon.h"
#include "game/ui/widgets/CmpMainButtonWithLabel.h"
#include "game/ui/widgets/CmpToggleWindowedFullscreenButton.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <utility>

namespace runevale {

namespace {

constexpr int TITLE_Y_AT_START = 100;
constexpr int TITLE_Y = 5;
constexpr int BUTTON_WIDTH = 140;
constexpr int GREEN_BUTTON_HEIGHT = 60;
constexpr int BUTTON_HEIGHT_MOBILE = 35;
constexpr int BUTTON_HEIGHT_WITH_SUPPORTERS = 34;
constexpr int BUTTON_HEIGHT = 40;
constexpr int ICON_SIZE = 40;
// The strip that an icon column takes at either side: 10 + 40 = 50.
constexpr int ICON_MARGIN = ScreenMainMenu::BUTTON_EDGE_GAP + ICON_SIZE;
constexpr double GREEN_LABEL_SCALE = 1.5;
constexpr int SMALL_GAP = 5;
constexpr double NEWER_SAVE_OVERLAY_ALPHA = 0.9;
constexpr int OAK_RISE = 26;
/// Back to front, each with its scale: soft scenery is stored small, since it would otherwise fill a third of the
/// atlas.
constexpr std::pair<const char*, double> LANDSCAPE[] = {{"title_sky", 8}, {"title_valley", 1.5}};

// Lives outside the screen object, so it still counts when a new ScreenMainMenu is built. The
// RunReset hook below sets it back to zero.
int NUM_TIMES_VISITED_THIS_SCREEN = 0;
const RunReset resetVisits{[] { NUM_TIMES_VISITED_THIS_SCREEN = 0; }};

/// Replaces whatever moves `target` now, since the player may choose a slot while the window is still coming in.
Tween& animate(DisplayObject& target) {
    juggler().removeTweens(&target);
    return juggler().tween(target, ScreenMainMenu::TWEEN_TIME_SECONDS).ease(Ease::Out);
}

Ref<Button> addGreenButton(Sprite& parent, const char* token, const Callback<void(Event&)>& action) {
    Ref<Button> button =
        parent.add<CmpGreenButtonWithLabel>(Localize(token), action, BUTTON_WIDTH, GREEN_BUTTON_HEIGHT);
    button->setLabelScale(GREEN_LABEL_SCALE);
    return button;
}

const std::string& moreGamesUrl() {
    // Tested before the platform type, which by itself can only choose between the other two
    // addresses.
    if (Constants::IS_AMAZON)
        return ServiceSettings::MORE_GAMES_URL_AMAZON;
    return Constants::PLATFORM_TYPE == PlatformType::IOS ? ServiceSettings::MORE_GAMES_URL_IOS
                                                         : ServiceSettings::MORE_GAMES_URL_GOOGLE_PLAY;
}

// The nearly opaque overlay hides the menu behind the message. Click-to-continue is turned off,
// and the quit button is asked for on desktop only.
void refuseNewerSave() {
    const std::string message =
        Localize("game_save_version_error", {{"[save_version]", Globals::PlayerData->gameSaveVersion()},
                                             {"[game_save_version]", Constants::GAME_SAVE_VERSION}});
    const auto options = std::make_shared<PopupDataShowTextInfo>(message, PopupTweenType::GROW);
    options->AllowClickToContinue = false;
    options->ShowQuitGameButton = Constants::IS_DESKTOP;
    PopupManager::getInstance().showPopup(make<PopupShowTextInfo>(options), true, NEWER_SAVE_OVERLAY_ALPHA);
}

// The flag is kept in the slot's own save, so each expert slot gets the explanation once. It is
// set as soon as the popup has been requested, without waiting for it to close.
void explainExpertModeOnce() {
    GameSave& save = *Globals::PlayerData->ActiveGameSave;
    if (!save.ExpertMode || save.flagIsSet(FlagType::EXPERT_MODE_DETAILS_SHOWN))
        return;
    const auto options = std::make_shared<PopupDataShowTextInfo>(Localize("expert_mode_details"), PopupTweenType::GROW);
    PopupManager::getInstance().showPopup(make<PopupShowTextInfo>(options), true);
    save.setFlag(FlagType::EXPERT_MODE_DETAILS_SHOWN);
}

void takeSlotIntoPlay(int slotIndex) {
    PlayerDataManager& profile = *Globals::PlayerData;
    // Has to come first: the flag below is written through ActiveGameSave, which would otherwise
    // still be the slot played before.
    profile.setActiveGameSave(slotIndex);
    profile.checkAndUnlockFinalComic();
    profile.ActiveGameSave->setFlag(FlagType::SAVE_FILE_HAS_BEEN_USED);
    profile.checkAddedAchievements();
    profile.setPremiumStorePurchased();
    profile.checkDifficultyUnlocks();
}

} // namespace

ScreenMainMenu::ScreenMainMenu() {
    if (Globals::PlayerData->SaveDataNewerThanGameSaveVersion)
        refuseNewerSave();
    // The first visit compares 0 and keeps the start button. The second compares 1, so a player
    // who comes back lands on the main buttons, and the profile is saved on the way.
    if (NUM_TIMES_VISITED_THIS_SCREEN++ > 0) {
        mState = State::STATE_SHOW_MAIN_BUTTONS;
        Globals::PlayerData->saveGame();
    }
    Globals::StoryDifficultyDefIdForDifficultySelection = -1;
    Globals::StoryDifficultyDefIdForMap = 1;
}

ScreenMainMenu::Action ScreenMainMenu::sends(const char* event) {
    // The lambda keeps only the pointer, so event must outlive the button. The SHOW_MAIN constants
    // passed in are string literals and do.
    return {this, [this, event] { dispatchEventWith(event); }};
}

ScreenMainMenu::Action ScreenMainMenu::opens(const std::string& url) {
    // Copies url into the lambda, since the reference may be gone by the time of the click.
    return {this, [url] { Globals::openUrl(url); }};
}

void ScreenMainMenu::initialize() {
    ScreenBase::initialize();
    if (ShowHeader)
        mHeader->hideBackButton();

    // Children are added back to front: the scenery lies behind the title and the buttons, and the
    // save window comes after the button group so that it slides in over it.
    addScenery();
    mTitle = addDecoration(*this, menuPicture("game_title"));
    mStartButton = addGreenButton(*this, "button_start", {this, &ScreenMainMenu::startClickedCB});
    mButtonGroup = add<Sprite>();
    addMainColumn();
    addIconColumns();
    mSaveWindow = add<CmpSaveFileSelect>(Callback<void(int)>{this, &ScreenMainMenu::saveFileSelectedCB});
    addEditionExtras();
}

void ScreenMainMenu::addScenery() {
    for (const auto& [picture, scale] : LANDSCAPE) {
        const Ref<Image> layer = addDecoration(*this, menuPicture(picture));
        layer->setScale(scale);
        // Read after the scale is set, so that the scaled height puts the layer's lower edge on
        // the bottom of the screen.
        centerAcross(*layer, *this, ownHeight() - layer->height());
    }
    for (const bool mirrored : {false, true}) {
        const Ref<Image> oak = addDecoration(*this, menuPicture("title_oak"));
        // A scale of -1 flips the oak about its own origin, so the mirrored one is placed at the
        // right edge and reaches inwards from there.
        oak->setPosition(mirrored ? ownWidth() : 0, ownHeight() - OAK_RISE - oak->height());
        oak->setScaleX(mirrored ? -1 : 1);
    }

    // Each group of figures stands between the main column and an icon column, and shrinks where that is narrow.
    const double room = (ownWidth() - BUTTON_WIDTH) / 2 - ICON_MARGIN;
    // The picture sits inside a sprite that stays at x 0, which lets makeRoomForSaveWindow shift
    // the group by a plain offset. On a screen 480 wide, room is (480 - 140) / 2 - 50 = 120, so
    // figures 150 wide shrink to 0.8 and smaller ones keep their size.
    const auto addFigures = [&](const char* picture, double left) {
        const Ref<Sprite> place = add<Sprite>();
        const Ref<Image> figures = addDecoration(*place, menuPicture(picture));
        figures->setScale(std::min(1.0, room / figures->width()));
        figures->setPosition(left + (room - figures->width()) / 2, ownHeight() - BUTTON_EDGE_GAP - figures->height());
        return place;
    };
    mHeroes = addFigures("title_heroes", ICON_MARGIN);
    mCreatures = addFigures("title_creatures", ownWidth() - ICON_MARGIN - room);
}

void ScreenMainMenu::makeRoomForSaveWindow(bool windowShows) {
    // While the window shows, the icon columns are faded out, and the groups move outwards by 50
    // into the strips these leave. A distance of 0 brings both groups back to where addScenery put
    // them.
    const double distance = windowShows ? ICON_MARGIN : 0;
    // The window's export and import buttons stand where the creatures do.
    const bool creaturesCovered = windowShows && (Constants::ALLOW_DATA_EXPORT || Constants::ALLOW_DATA_IMPORT);
    animate(*mHeroes).x(-distance);
    animate(*mCreatures).x(distance).alpha(creaturesCovered ? 0 : 1);
}

void ScreenMainMenu::addMainColumn() {
    const bool isMobile =
        Constants::PLATFORM_TYPE == PlatformType::IOS || Constants::PLATFORM_TYPE == PlatformType::ANDROID;
    // The mobile height wins even where supporters are shown, since that button isn't added on
    // mobile. Elsewhere the lower buttons make up for the extra one: with every button present the
    // column takes 60 + 4 * 34 = 196 with supporters and 60 + 3 * 40 = 180 without.
    const int height = isMobile                     ? BUTTON_HEIGHT_MOBILE
                       : Constants::SHOW_SUPPORTERS ? BUTTON_HEIGHT_WITH_SUPPORTERS
                                                    : BUTTON_HEIGHT;
    const auto addButton = [&](const char* token, const Action& action) {
        mMainColumn.push_back(mButtonGroup->add<CmpMainButtonWithLabel>(Localize(token), action, BUTTON_WIDTH, height));
    };

    // The order of adding is the order from top to bottom, as layOutMainColumn walks the vector.
    // This button and the next are added in every edition, so the column has at least two.
    mMainColumn.push_back(addGreenButton(*mButtonGroup, "button_play", sends(SHOW_MAIN_SELECT_MODE)));
    addButton("button_stats", sends(SHOW_MAIN_PLAYER_STATS));
    if (Constants::ALLOW_ACHIEVEMENTS)
        addButton("button_achievements", sends(SHOW_MAIN_ACHIEVEMENTS));
    if (isMobile) {
        addButton("button_more_games", opens(moreGamesUrl()));
        // Ends the column here on mobile, which leaves out the supporters and quit buttons.
        return;
    }
    if (Constants::SHOW_SUPPORTERS)
        addButton("button_supporters", sends(SHOW_MAIN_SUPPORTERS));
    if (Constants::IS_DESKTOP)
        addButton("button_quit", {this, [] { Constants::MAIN_CLASS->quitApp(); }});
}

void ScreenMainMenu::addIconColumns() {
    const double left = BUTTON_EDGE_GAP;
    addIcon("main_button_icon_options", sends(SHOW_MAIN_OPTIONS), left, 0);
    mSaveSlotsButton = addIcon("main_button_icon_save_select", {this, &ScreenMainMenu::saveSlotsClickedCB}, left, 1);
    // Without this, mLeaderboardButton stays null; leaderboardClickedCB is bound to this icon
    // alone, so it can rely on it.
    if (Globals::GameCenterMgr->showLeaderboardButton())
        mLeaderboardButton = addIcon(Globals::GameCenterMgr->leaderboardsIconName(),
                                     {this, &ScreenMainMenu::leaderboardClickedCB}, left, 2);

    if (!Constants::SHOW_SOCIAL_BUTTONS)
        return;
    const double right = ownWidth() - BUTTON_EDGE_GAP - ICON_SIZE;
    addIcon("main_button_icon_facebook", opens(ServiceSettings::FACEBOOK_URL), right, 0);
    addIcon("main_button_icon_twitter", opens(ServiceSettings::TWITTER_URL), right, 1);
    addIcon("main_button_icon_companysite", opens(ServiceSettings::COMPANY_SITE_URL), right, 2);
}

// Icons join the button group, so they fade and lose touch together with the main column. Place 0
// stands 50 above the bottom of the screen and each further place 45 higher, so place 1 is at 95
// and place 2 at 140.
Ref<CmpMainButtonWithIcon> ScreenMainMenu::addIcon(const std::string& picture, const Action& action, double x,
                                                   int placeFromBottom) {
    Ref<CmpMainButtonWithIcon> icon = mButtonGroup->add<CmpMainButtonWithIcon>(picture, action);
    icon->setName(picture);
    icon->setPosition(x, ownHeight() - BUTTON_EDGE_GAP - ICON_SIZE - placeFromBottom * (ICON_SIZE + SMALL_GAP));
    return icon;
}

void ScreenMainMenu::addEditionExtras() {
    if (Constants::IS_DESKTOP && Constants::SHOW_EARLY_ACCESS_MESSAGE) {
        const Ref<Label> notice = addLabel(*this, Localize("desktop_early_access"), "DescriptionSmallLabel");
        centerAcross(*notice, *this, ownHeight() - notice->height());
    }
    if (CmpToggleWindowedFullscreenButton::isOffered()) {
        const auto toggle = add<CmpToggleWindowedFullscreenButton>();
        toggle->setPosition(ownWidth() - toggle->width() - SMALL_GAP, SMALL_GAP);
    }
}

void ScreenMainMenu::draw() {
    // Covers the two states in which the group waits unseen. Alpha alone would leave invisible
    // buttons that still take clicks, so touch goes off as well.
    if (mState != State::STATE_SHOW_MAIN_BUTTONS) {
        mButtonGroup->setAlpha(0);
        mButtonGroup->setTouchable(false);
    }

    const bool atStart = mState == State::STATE_SHOW_START_BUTTON;
    centerAcross(*mTitle, *this, atStart ? TITLE_Y_AT_START : TITLE_Y);
    mStartButton->setVisible(atStart);
    // Halfway between the title and the bottom of the screen. With the title ending at 180 on a
    // screen 320 high, the button stands at (180 + 320 - 60) / 2 = 220, with 40 free above and
    // below it.
    centerAcross(*mStartButton, *this, (mTitle->y() + mTitle->height() + ownHeight() - GREEN_BUTTON_HEIGHT) / 2);
    layOutMainColumn();
    centerAcross(*mSaveWindow, *this, saveWindowRestY());
    mSaveWindow->setVisible(mState == State::STATE_SHOW_SAVE_SLOT_WINDOW);
}

// Spreads the buttons evenly from under the title, measured at its raised place, down to the edge
// gap. What the button heights leave free is shared among the gaps between them.
void ScreenMainMenu::layOutMainColumn() {
    double y = TITLE_Y + mTitle->height() + BUTTON_EDGE_GAP;
    double freeHeight = ownHeight() - BUTTON_EDGE_GAP - y;
    for (const Control* button : mMainColumn)
        freeHeight -= button->height();

    // Cut to a whole number to keep the buttons on whole positions: 47 free among four buttons
    // gives gaps of 15, and the spare 2 stay at the bottom. At least two buttons exist, so the
    // divisor isn't zero.
    const double gap = std::trunc(freeHeight / static_cast<double>(mMainColumn.size() - 1));
    for (Control* button : mMainColumn) {
        centerAcross(*button, *this, y);
        y += button->height() + gap;
    }
}

double ScreenMainMenu::saveWindowRestY() const {
    // On a tall screen the window would stand over the figures' weapons, with the room above it empty.
    const double roomTop = TITLE_Y + mTitle->height();
    // The higher of the two groups sets the limit. They slide only sideways, so the result is the
    // same before, during and after makeRoomForSaveWindow.
    const double roomBottom = std::min(mHeroes->bounds().y, mCreatures->bounds().y);
    // Centres the window where it fits: between 85 and 285 a window 150 high goes to 85 + 25 =
    // 110. Otherwise it rests 5 above the bottom and overlaps the figures.
    if (roomBottom - roomTop >= mSaveWindow->height())
        return std::trunc(roomTop + (roomBottom - roomTop - mSaveWindow->height()) / 2);
    return ownHeight() - mSaveWindow->height() - SMALL_GAP;
}

void ScreenMainMenu::startClickedCB() {
    Utils::logInfo("Player clicked start on title screen");
    slideSaveWindowIn();
    animate(*mTitle).y(TITLE_Y);
    // The button stays visible while it fades, so touch is cut at once; another tap would start
    // the slide again from the bottom.
    mStartButton->setTouchable(false);
    animate(*mStartButton).alpha(0).onComplete({this, [this] { mStartButton->setVisible(false); }});
}

void ScreenMainMenu::saveSlotsClickedCB() {
    Globals::PlayerData->saveGame();
    slideSaveWindowIn();
    animate(*mButtonGroup).alpha(0);
}

// Shared by the start button and the save slots icon. The window starts just below the screen and
// gets its click handlers only on arrival, so a slot can't be chosen through them while it is
// still moving.
void ScreenMainMenu::slideSaveWindowIn() {
    mState = State::STATE_SHOW_SAVE_SLOT_WINDOW;
    mButtonGroup->setTouchable(false);
    mSaveWindow->redraw();
    mSaveWindow->setY(ownHeight());
    mSaveWindow->setVisible(true);
    // Undoes the touch lock that saveFileSelectedCB leaves on the window, without which a second
    // opening would be dead.
    mSaveWindow->setTouchable(true);
    animate(*mSaveWindow).y(saveWindowRestY()).onComplete({mSaveWindow, &CmpSaveFileSelect::addClickHandlers});
    makeRoomForSaveWindow(true);
}

void ScreenMainMenu::saveFileSelectedCB(int slotIndex) {
    Utils::logInfo(fmt::format("Player selected save slot [{}] on title screen", slotIndex));
    mSaveWindow->removeClickHandlers();
    // A second tap on the leaving window could delete the slot just chosen, or change its mode.
    mSaveWindow->setTouchable(false);
    // The slot is switched right away, while mState changes only when the window is gone. The main
    // buttons fade in during the slide but take no touch until then.
    takeSlotIntoPlay(slotIndex);
    animate(*mSaveWindow).y(ownHeight()).onComplete({this, &ScreenMainMenu::saveWindowGoneCB});
    animate(*mButtonGroup).alpha(1);
    makeRoomForSaveWindow(false);
}

void ScreenMainMenu::saveWindowGoneCB() {
    // Set before anything else here, so that a later draw shows the main buttons and keeps the
    // window hidden.
    mState = State::STATE_SHOW_MAIN_BUTTONS;
    mSaveWindow->setVisible(false);
    mButtonGroup->setTouchable(true);
    explainExpertModeOnce();
    ModalDialogManager::getInstance().showMortlinTutorial(MortlinTutorialType::SWITCH_SAVE_FILES, mSaveSlotsButton,
                                                          CalloutSide::Up);
}

void ScreenMainMenu::leaderboardClickedCB() {
    // Takes the handler away until the manager calls back, so that repeated taps don't ask for the
    // leaderboard again.
    mLeaderboardButton->removeClickHandler();
    Globals::GameCenterMgr->showLeaderboardForCategory(
        GameCenterLeaderboardType::getLeaderboardTypeName(GameCenterLeaderboardType::TOTAL_WORDS_SPELLED),
        {mLeaderboardButton, &CmpMainButtonWithIcon::addClickHandler});
}

} // namespace runevale
