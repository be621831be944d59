/*
 * Builds the pause window from its size outwards: the quest list or a plain frame settles the
 * size, and the button row is then placed from it. On desktop a resolution choice is added too,
 * which draw moves over the words panel of the battle's HUD. Quit and retry go through a
 * confirmation dialog, while resume, by button or Escape, acts at once. The keyboard focus in
 * mFocus exists only where a keyboard is allowed.
 */
#include "game/ui/popups/PopupPause.h"

#include "Constants.h"
#include "Globals.h"
#include "Localize.h"
#include "Shell.h"
#include "engine/controls/FocusManager.h"
#include "engine/data/Numbers.h"
#include "engine/display/InputEvents.h"
#include "engine/display/NineSliceImage.h"
#include "engine/display/Stage.h"
#include "engine/runtime/KeyCode.h"
#include "framework/GameEventType.h"
#include "framework/GameRoot.h"
#include "framework/PlayerDataManager.h"
#include "framework/gameCenter/GameCenterManagerBase.h"
#include "framework/ui/ModalDialogManager.h"
#include "framework/ui/PopupManager.h"
#include "framework/ui/UiTheme.h"
#include "game/GameSettings.h"
#include "game/scenes/game/SceneGame.h"
#include "game/ui/Pictures.h"
#include "game/ui/WindowParts.h"
#include "game/ui/battle/CmpBattleSidePanels.h"
#include "game/ui/battle/CmpGameHud.h"
#include "game/ui/dialogs/DialogConfirmChoice.h"
#include "game/ui/popups/CmpQuestList.h"
#include "game/ui/widgets/CmpMainButtonWithLabel.h"
#include "game/ui/widgets/CmpResolutionChoice.h"
#include "game/ui/widgets/CmpToggleWindowedFullscreenButton.h"

#include <algorithm>
#include <cmath>

namespace runevale {

namespace {

constexpr int BUTTON_WIDTH = 80;
constexpr int BUTTON_GAP = 5;
constexpr int BUTTON_BOTTOM_MARGIN = 20;
/// Under the quests.
constexpr int BUTTON_ROW_ROOM = 50;
constexpr Size SIZE_WITHOUT_QUESTS{290, 80};
constexpr int RESOLUTION_CHOICE_X = -175;
constexpr int PANEL_PADDING = 10;
constexpr int TOGGLE_WIDTH = 120;
constexpr int TOGGLE_HEIGHT = 30;
constexpr int TOGGLE_OVERLAP = 4;

} // namespace

void PopupPause::initialize() {
    // Comes first because createButtons reads the width and height that this settles.
    createBackground();
    createButtons();
    if (Constants::IS_DESKTOP)
        addResolutionChoice();
    // The y is 4 - 30 = -26, so the button sits on top of the window and only its lowest 4 units
    // overlap the frame.
    if (CmpToggleWindowedFullscreenButton::isOffered())
        centerAcross(*add<CmpToggleWindowedFullscreenButton>(TOGGLE_WIDTH, TOGGLE_HEIGHT), *this,
                     TOGGLE_OVERLAP - TOGGLE_HEIGHT);
    if (Constants::ALLOW_KEYBOARD)
        stage().addEventListener(KeyboardEvent::KEY_DOWN, {this, &PopupPause::keyPressedCB});
}

void PopupPause::addResolutionChoice() {
    // On a panel of its own, or the battle's read-outs would show through the choices.
    mResolutionPanel = Globals::Theme->createScale9DesktopBattleDetailsBg(1, 1);
    // Added ahead of the choice so that it lies behind it. It starts at 1 by 1 because its size
    // depends on the choice, which is measured below.
    addChild(mResolutionPanel);
    mResolutionChoice = add<CmpResolutionChoice>();
    mResolutionChoice->setX(RESOLUTION_CHOICE_X);
    const Rect choice = mResolutionChoice->bounds();
    // This placement lasts until draw finds side panels, and stays if there are none. A choice of
    // 150 by 60 gets a panel of 170 by 80, with 10 to spare on each side.
    placeResolutionPanel({choice.x - PANEL_PADDING, choice.y - PANEL_PADDING, choice.width + 2 * PANEL_PADDING,
                          choice.height + 2 * PANEL_PADDING});
}

void PopupPause::draw() {
    PopupBase::draw();
    if (!mResolutionChoice)
        return;
    // Beside a popup of any size the choice would stand over the hero or his read-outs, so it takes the place of the
    // recent words, which a pause has no use for.
    const SceneGame* scene = Globals::GameSceneInstance;
    // The scene, its HUD and the side panels may each be null, and then the panel stays where
    // addResolutionChoice put it.
    const CmpBattleSidePanels* sidePanels = scene && scene->gameHud() ? scene->gameHud()->sidePanels() : nullptr;
    if (!sidePanels)
        return;
    // The words panel belongs to the HUD, so its bounds are converted to this popup's coordinates,
    // in which the resolution panel is placed.
    const Rect words = sidePanels->wordsPanel().boundsIn(this);
    const Rect choice = mResolutionChoice->bounds();
    // The radios' touch areas reach further right than their texts, which keep inside the panel.
    const double height = std::max(words.height, choice.height + 2 * PANEL_PADDING);
    // Lines up the bottom edges and lets the panel grow upwards. With words 60 high and a choice
    // 70 high, the height is 90 and the top stands 30 above that of the words.
    placeResolutionPanel({std::trunc(words.x), std::trunc(words.bottom() - height), words.width, height});
    // Centres the choice vertically, in whole units, within the height chosen above.
    mResolutionChoice->setPosition(toInt(mResolutionPanel->x() + PANEL_PADDING),
                                   toInt(mResolutionPanel->y() + (height - choice.height) / 2));
}

void PopupPause::placeResolutionPanel(const Rect& area) {
    mResolutionPanel->setPosition(area.x, area.y);
    mResolutionPanel->setWidth(area.width);
    mResolutionPanel->setHeight(area.height);
}

void PopupPause::createBackground() {
    const GameSettings& settings = *Globals::CurrentGameSettings;
    if (!settings.HasQuests) {
        addWindowFrame(*this, Globals::Theme->createScale9ImageWindowFrame1(SIZE_WITHOUT_QUESTS.width,
                                                                            SIZE_WITHOUT_QUESTS.height));
        return;
    }
    const int difficulty = settings.GameMode == GameModeType::STORY ? settings.Difficulty : -1;
    const Ref<CmpQuestList> questList =
        add<CmpQuestList>(settings.GameMode, difficulty, false, nullptr, BUTTON_ROW_ROOM);
    // Lays the list out now, since its width and height are needed on the next line; read earlier,
    // they could be out of date.
    questList->validate();
    setSize(questList->width(), questList->height());
}

void PopupPause::createButtons() {
    const std::pair<const char*, Callback<void(Event&)>> choices[] = {
        {"button_quit", {this, [this](Event& press) { confirm("quit_stage_conf", press, &PopupPause::quit); }}},
        {"button_retry", {this, [this](Event& press) { confirm("retry_stage_conf", press, &PopupPause::retry); }}},
        {"button_resume", {this, &PopupPause::resume}},
    };
    std::vector<Button*> buttons;
    // Three buttons and the two gaps between them take 3 * 85 - 5 = 250, which leaves 20 on each
    // side of the 290 wide window without quests.
    int x = centeredIn(ownWidth(), std::size(choices) * (BUTTON_WIDTH + BUTTON_GAP) - BUTTON_GAP);
    for (const auto& [token, action] : choices) {
        Button* button = add<CmpMainButtonWithLabel>(Localize(token), action, BUTTON_WIDTH);
        button->setPosition(x, ownHeight() - button->height() - BUTTON_BOTTOM_MARGIN);
        buttons.push_back(button);
        x += BUTTON_WIDTH + BUTTON_GAP;
    }
    if (Constants::ALLOW_KEYBOARD)
        mFocus = FocusManager::open(this, buttons);
}

void PopupPause::forceDraw() {
    validateAll();
}

// The button press only opens the question; the action is handed to the dialog as a callback bound
// to this popup.
void PopupPause::confirm(const char* questionToken, Event& press, void (PopupPause::*action)()) {
    // The focus comes back to this button when the question has been declined.
    if (mFocus)
        mFocus->setFocus(dynamic_cast<const Button*>(press.currentTarget));
    ModalDialogManager::getInstance().showDialog(
        make<DialogConfirmChoice>(Callback<void(Event&)>{this, action}, Localize(questionToken)), true,
        PopupTweenType::GROW);
}

void PopupPause::quit() {
    Globals::GameCenterMgr->syncAllAchievements();
    // Set before changeScene, so that both values are in place for whatever the scene change runs.
    // Other game modes leave them as they were.
    if (const GameSettings& settings = *Globals::CurrentGameSettings; settings.GameMode == GameModeType::STORY) {
        Globals::GoToAreaMapScreen = true;
        Globals::StoryDifficultyDefIdForMap = settings.Difficulty;
    }
    PopupManager::getInstance().dismissPopup();
    // Leaving the battle banks what it earned, so the save comes last.
    Globals::Game->changeScene(SceneType::MAIN_MENU);
    Globals::PlayerData->saveGame();
}

// Unlike resume, this neither calls resumeBattle nor sends the dismissed event, because the battle
// starts afresh instead of carrying on.
void PopupPause::retry() {
    PopupManager::getInstance().dismissPopup();
    Globals::startGame();
}

void PopupPause::resume() {
    // The hold, the focus and the event are dealt with while the popup is still up; dismissPopup
    // comes last because it takes down the object whose members are used here.
    mHold.resumeBattle("PopupPause");
    mFocus.disposeAndReset();
    globalEvents().dispatchEventWith(GameEventType::GAME_PAUSE_POPUP_DISMISSED);
    PopupManager::getInstance().dismissPopup();
}

void PopupPause::keyPressedCB(KeyboardEvent& event) {
    // While a dialog is showing, Escape must not resume the battle underneath it. Repeats are
    // ignored because an Escape held down since before the popup opened would otherwise close it
    // straight away.
    if (event.keyCode != KeyCode::ESCAPE || event.isRepeat || ModalDialogManager::getInstance().dialogIsShowing())
        return;
    event.preventDefault();
    resume();
}

} // namespace runevale
