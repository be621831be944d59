/*
 * Creates the battle's buttons, bars and notices, places them around the tile board and passes the
 * scene's updates on to them. The layers given to the constructor receive the backgrounds and
 * buttons in initialize, while the other parts become children of the HUD itself. Layout waits
 * until setGameLocation supplies the board. The enemy bar, potions, side panels, definition button
 * and key handler exist only under some settings or platforms, so the methods that use them check
 * for them first and otherwise do nothing.
 */
#include "game/ui/battle/CmpGameHud.h"

#include "Constants.h"
#include "GlobalAccess.h"
#include "LayoutConstants.h"
#include "Utils.h"
#include "engine/controls/Button.h"
#include "engine/controls/LayoutOrder.h"
#include "engine/data/Numbers.h"
#include "engine/display/Image.h"
#include "engine/display/InputEvents.h"
#include "engine/display/Stage.h"
#include "framework/DefDataManager.h"
#include "framework/PlayerDataManager.h"
#include "framework/ui/ModalDialogManager.h"
#include "framework/ui/PopupManager.h"
#include "framework/ui/UiTheme.h"
#include "game/GameSettings.h"
#include "game/location/GameLocation.h"
#include "game/location/ObstacleEnemy.h"
#include "game/scenes/game/SceneGame.h"
#include "game/tiles/TileBoard.h"
#include "game/ui/Pictures.h"
#include "game/ui/battle/BattleKeyHandler.h"
#include "game/ui/battle/CmpBattleButtonConsumable.h"
#include "game/ui/battle/CmpBattleButtonSwapSpell.h"
#include "game/ui/battle/CmpBattleSidePanels.h"
#include "game/ui/battle/CmpEnemyInfoPanel.h"
#include "game/ui/battle/CmpEnemySkill.h"
#include "game/ui/battle/CmpPlayerHud.h"
#include "game/ui/battle/CmpWordDefinitionButton.h"
#include "game/ui/battle/StatusEffectManager.h"
#include "game/ui/battle/ValueModifiedNotifier.h"
#include "game/ui/battle/ValueModifiedNotifiersManager.h"
#include "game/ui/popups/PopupHelp.h"
#include "game/ui/progressBars/ProgressBarHorizontal.h"

#include <fmt/format.h>

#include <algorithm>

namespace runevale {

namespace {

constexpr Point STATUS_COLUMN_POSITION{3, 36};
constexpr int ENEMY_BAR_Y = 6;
constexpr int SKULL_ROW_MARGIN = 10;
constexpr int SKILL_PANEL_Y_TURN_BASED = 45;
constexpr int SKILL_PANEL_Y_REAL_TIME = 25;
constexpr int SKILL_PANEL_DESKTOP_DROP = 20;
constexpr int DESKTOP_BUTTON_GAP = 6;
constexpr int LARGE_BUTTON_BAND_HEIGHT = 103;
constexpr int SMALL_BUTTON_BAND_HEIGHT = 67;
constexpr int DEFINITION_BUTTON_GAP = 5;
/// A window that a key closes must not look closed to the battle yet when that key gets here.
constexpr int KEY_PRIORITY = 1;

int stripBottom() {
    return toInt(LayoutConstants::LOCATION_TOP_BG_Y + LayoutConstants::LOCATION_TOP_BG_HEIGHT);
}

void addBottomBg(Sprite& layer) {
    Texture* texture = battlePicture("bottom_bg");
    // One picture more than fits covers the remainder: a stage 320 wide and a picture 100 wide
    // give four pictures.
    const int count = toInt(Constants::STAGE_WIDTH / texture->width()) + 1;
    for (int i = 0; i < count; ++i) {
        const Ref<Image> image = layer.add<Image>(texture);
        image->setPosition(toInt(i * texture->width()), stripBottom());
        // A tall screen has more room below the strip than the picture is high.
        image->setHeight(std::max<double>(texture->height(), Constants::STAGE_HEIGHT - stripBottom()));
        image->setTouchable(false);
    }
}

Ref<Button> addButton(Sprite& layer, const char* style, const char* name, Callback<void(Event&)> action) {
    Ref<Button> button = layer.add<Button>(style);
    button->setName(name);
    button->addEventListener(Event::TRIGGERED, action);
    return button;
}

/// Two small buttons share the width of the large one above them.
void placeUnder(const DisplayObject& large, DisplayObject& left, DisplayObject& right, double y) {
    left.setPosition(large.x(), y);
    // Aligns the right edges: under a large button at 10 that is 60 wide, a small one 28 wide goes
    // to 42.
    right.setPosition(large.x() + large.width() - right.width(), y);
}

// Outside story mode the number depends on the scene's current difficulty. It is looked up at each
// call, so a reset of the bar picks up the number that holds then.
int numTimelineEnemies() {
    if (settings().GameMode == GameModeType::STORY)
        return settings().StageDef->timelineData().NumEnemies;
    const int difficulty = Globals::GameSceneInstance->currentDifficulty();
    return Globals::GameData->getStoryDifficultyDef(difficulty).timelineData().NumEnemies;
}

int mostEnemiesKilledBefore() {
    if (settings().GameMode == GameModeType::STORY)
        return settings().StageDef->stageData().MostEnemiesKilled;
    const int difficulty = Globals::GameSceneInstance->currentDifficulty();
    return Globals::PlayerData->ActiveGameSave->StoryDifficultyData.at(difficulty).MostEnemiesKilledEndless;
}

// Only the first equipped spell gets a button; without one, NO_SPELL goes to the button instead.
int equippedSpellId() {
    const std::vector<int>& spells = Globals::PlayerData->ActiveGameSave->EquippedSpells;
    return spells.empty() ? CmpBattleButtonSwapSpell::NO_SPELL : spells.front();
}

} // namespace

CmpGameHud::CmpGameHud(Sprite* tileBoardTouchableLayer, Sprite* customBottomBgLayer, Sprite* pauseHelpTouchableLayer)
    : mTileBoardTouchableLayer(tileBoardTouchableLayer), mCustomBottomBgLayer(customBottomBgLayer),
      mPauseHelpTouchableLayer(pauseHelpTouchableLayer), mRealTime(settings().RealTime) {
    setSize(Constants::STAGE_WIDTH, Constants::STAGE_HEIGHT);
}

void CmpGameHud::initialize() {
    mStatusEffectMgr = add<StatusEffectManager>();
    mStatusEffectMgr->setPosition(STATUS_COLUMN_POSITION.x, STATUS_COLUMN_POSITION.y);
    addBottomBg(*mCustomBottomBgLayer);
    // Must come before createButtons, which adds to the same layer, or the background would lie
    // over the buttons.
    addBottomBg(*mTileBoardTouchableLayer);
    createButtons();
    if (settings().AllowGemSacks)
        createEnemyProgress();
    // The player's part is told whether there is an enemy bar, so the bar has to be created before
    // it.
    mPlayerHud = add<CmpPlayerHud>(mEnemyProgressBar != nullptr);
    mEnemySkillNamePanel = add<CmpEnemySkill>();
    mEnemySkillNamePanel->setScale(LayoutConstants::DESKTOP_SCALE);
    // Explanations can appear or move while the skill panel is up, so each layout checks again
    // whether it has to give way. The panel must exist by then.
    stage().layoutDue.add({this, &CmpGameHud::giveWayToExplanationsCB}, LayoutOrder::AROUND_CALLOUTS);
    mPlayerValueModifiedNotifiersMgr = add<ValueModifiedNotifiersManager>();

    if (Constants::isDesktopOrWeb())
        mSidePanels = add<CmpBattleSidePanels>();
    if (Constants::USE_WORDS_AND_DEFINITIONS)
        mWordDefinitionButton = mPauseHelpTouchableLayer->add<CmpWordDefinitionButton>();
    if (Constants::ALLOW_KEYBOARD) {
        mKeyHandler = make<BattleKeyHandler>(*this, *Globals::GameSceneInstance);
        stage().addEventListener(KeyboardEvent::KEY_DOWN, {this, &CmpGameHud::onKeyPressedCB}, KEY_PRIORITY);
    }
}

void CmpGameHud::createButtons() {
    SceneGame* scene = Globals::GameSceneInstance;
    Sprite& boardLayer = *mTileBoardTouchableLayer;
    mSwapSpell = boardLayer.add<CmpBattleButtonSwapSpell>(equippedSpellId());
    mSubmitWordButton = addButton(boardLayer, "AttackButton", "attack", {this, &CmpGameHud::submitWord});
    // The two potion buttons are made together or not at all, which is why other methods test only
    // the health potion's before using both.
    if (settings().AllowConsumables) {
        mHealthPotionButton = boardLayer.add<CmpBattleButtonConsumable>(DefConsumable::HEALTH_POTION_ID);
        mHealthPotionButton->setName("healthPotion");
        mPurifyPotionButton = boardLayer.add<CmpBattleButtonConsumable>(DefConsumable::PURIFY_POTION_ID);
        mPurifyPotionButton->setName("purifyPotion");
    }
    mHelpButton = addButton(*mPauseHelpTouchableLayer, "HelpButton", "help", {scene, &SceneGame::showHelpOverlay});
    mPauseButton =
        addButton(*mPauseHelpTouchableLayer, "PauseButton", "pause", {scene, [scene] { scene->showPauseScreen(); }});
    mHelpButton->SoundName = mPauseButton->SoundName = "menu_open";

    // Scaling comes before any layout, because layOutButtons works with the scaled widths and
    // heights. The potion buttons may be null here.
    for (Control* button : std::initializer_list<Control*>{mSwapSpell, mSubmitWordButton, mHealthPotionButton,
                                                           mPurifyPotionButton, mHelpButton, mPauseButton})
        if (button)
            button->setScale(LayoutConstants::DESKTOP_SCALE);
}

void CmpGameHud::createEnemyProgress() {
    mEnemyProgressBar =
        add<ProgressBarHorizontal>(0, numTimelineEnemies(), ProgressBarSize::LARGE, ProgressBarFillColor::GREEN,
                                   ENEMY_BAR_WIDTH, false, Globals::Theme->Atlas);
    mEnemyProgressBar->setPosition(toInt((Constants::STAGE_WIDTH - ENEMY_BAR_WIDTH) * 0.5), ENEMY_BAR_Y);
    if (Globals::PlayerData->showSkullIconsOnEnemyProgressBar()) {
        mEnemySkullImages = add<Sprite>();
        createSkulls();
    }
}

void CmpGameHud::createSkulls() {
    // Clearing first lets resetEnemyProgress call this again without doubling the row.
    mEnemySkullImages->removeChildren(true);
    const int count = numTimelineEnemies();
    const Rect bar = mEnemyProgressBar->bounds();
    for (int i = 0; i < count; ++i) {
        const Ref<Image> skull = mEnemySkullImages->add<Image>(themePicture("enemy_progress_skull"));
        // Worked out inside the loop, so a count of zero never divides. The fraction is dropped: a
        // bar 210 wide with 7 enemies gives steps of 28, and the last skull stands at 168 from the
        // bar's left end.
        const int step = (ENEMY_BAR_WIDTH - SKULL_ROW_MARGIN) / count;
        skull->setPosition(bar.x + i * step, bar.center().y - skull->height() / 2);
    }
}

void CmpGameHud::setGameLocation(GameLocation* gameLocation) {
    mTileboard = gameLocation->tileBoardInstance();
    // Asks for a new draw, as an earlier one without a board placed nothing.
    invalidate();
}

void CmpGameHud::draw() {
    if (!mTileboard)
        return;
    // The skill panel's place is chosen each time it is shown, by the enemy it names.
    if (mEnemyProgressBar)
        placePreviousBestMarker();

    const Rect board = mTileboard->TileBoardBg()->bounds();
    layOutButtons(board);
    // Each layout leaves the attack button disabled, whatever its state was before.
    mSubmitWordButton->setEnabled(false);
    if (mSidePanels)
        mSidePanels->layOut(board.y);
    if (mWordDefinitionButton)
        mWordDefinitionButton->setPosition(
            toInt(LayoutConstants::WORD_BEING_SPELLED_START_X - mWordDefinitionButton->width() - DEFINITION_BUTTON_GAP),
            toInt(LayoutConstants::WORD_BEING_SPELLED_MIDDLE_Y - mWordDefinitionButton->height() / 2));
}

// Works out the general placement first, in side columns next to the board, and then overrides
// parts of it: desktop and web change only the horizontal places of the large buttons, phones with
// room below the strip only the vertical ones. The small buttons follow the large ones sideways in
// every case.
void CmpGameHud::layOutButtons(const Rect& board) {
    const double largeHeight = mSwapSpell->height();
    const double smallHeight = mHelpButton->height();
    // A quarter of the free height goes above the large button and a quarter below the small one,
    // which leaves half between them. On a board 200 high, buttons of 60 and 40 give a gap of 25
    // and 50 in the middle.
    const int gap = toInt((board.height - (largeHeight + smallHeight)) / 4);
    double largeY = board.y + gap;
    double smallY = board.bottom() - gap - smallHeight;

    // The column is the room on either side of the board. With a stage 480 wide and a board of 240
    // it is 120, so buttons 70 wide go to 25 and 385.
    const int column = toInt((Constants::STAGE_WIDTH - LayoutConstants::TILEBOARD_WIDTH) * 0.5);
    double swapX = toInt((column - mSwapSpell->width()) / 2);
    double submitX = Constants::STAGE_WIDTH - column + toInt((column - mSubmitWordButton->width()) / 2);

    if (Constants::isDesktopOrWeb()) {
        swapX = board.x - DESKTOP_BUTTON_GAP - mSwapSpell->width();
        submitX = board.right() + DESKTOP_BUTTON_GAP;
    } else if (Constants::PLATFORM_TYPE != PlatformType::ANDROID && !Constants::DEVICE_DEF.isWideIphone()) {
        // The large buttons are centred in a band right under the strip and the small ones in a
        // band at the screen's lower edge, independently of the board. A large button 63 high
        // starts 20 below the strip.
        largeY = stripBottom() + toInt((LARGE_BUTTON_BAND_HEIGHT - largeHeight) / 2);
        smallY =
            Constants::STAGE_HEIGHT - SMALL_BUTTON_BAND_HEIGHT + toInt((SMALL_BUTTON_BAND_HEIGHT - smallHeight) / 2);
    }

    mSwapSpell->setPosition(swapX, largeY);
    mSubmitWordButton->setPosition(submitX, largeY);
    if (mHealthPotionButton)
        placeUnder(*mSwapSpell, *mHealthPotionButton, *mPurifyPotionButton, smallY);
    placeUnder(*mSubmitWordButton, *mHelpButton, *mPauseButton, smallY);
}

void CmpGameHud::onDispose() {
    // This button sits in the pause and help layer, not under the HUD, so it has to be told
    // separately.
    if (mWordDefinitionButton)
        mWordDefinitionButton->discardDefinition();
}

void CmpGameHud::update(double elapsed) {
    // Only in real time do the status effects advance with the clock here; the spell button and
    // the notifiers get the elapsed time in both modes.
    if (mRealTime)
        mStatusEffectMgr->updateRealTime(elapsed);
    mSwapSpell->update(elapsed);
    mPlayerValueModifiedNotifiersMgr->update(elapsed);
}

// Turns the controls off completely but on only in part. The attack button is never enabled here,
// and the spell button keeps its state if controls come back while letters are picked. Before
// there is a board, no letters count as picked.
void CmpGameHud::enableControls(bool enable) {
    // Stored first, because updateConsumableButtons reads it, also when it is called by itself
    // later.
    mControlsEnabled = enable;
    if (!enable)
        mSubmitWordButton->setEnabled(false);
    updateConsumableButtons();
    const bool lettersArePicked = mTileboard && mTileboard->WordDetailsInstance().NumLetters > 0;
    if (settings().AllowSpells && !(enable && lettersArePicked))
        mSwapSpell->enableControls(enable);
}

// Sets the button directly, without the checks for picked letters and allowed spells that
// enableControls makes.
void CmpGameHud::enableSwapSpell(bool enabled) {
    mSwapSpell->enableControls(enabled);
}

void CmpGameHud::updateConsumableButtons() {
    if (!mHealthPotionButton)
        return;
    mHealthPotionButton->updateStatus(mControlsEnabled);
    mPurifyPotionButton->updateStatus(mControlsEnabled);
}

void CmpGameHud::spellClicked(int spellDefId) {
    const DefSpell& spell = Globals::GameData->getSpellDef(spellDefId);
    // The use is counted before the spell takes effect.
    Globals::PlayerData->modifyStat(GameStatType::NUM_SPELLS_USED, 1);
    spell.useSpell();
}

void CmpGameHud::gameOver() {
    mGameOver = true;
    // Help and pause stay visible.
    for (Control* button :
         std::initializer_list<Control*>{mSwapSpell, mSubmitWordButton, mHealthPotionButton, mPurifyPotionButton})
        if (button)
            button->setVisible(false);
}

// The setters are passed as member pointers, so that player and enemy share one rule: a gain is
// queued, while a loss is shown at once. A change of 5 goes to setHeal and the queue; one of -5
// goes to setDamage with its sign kept. Zero takes the path of a loss.
void CmpGameHud::showHpModified(double hpDelta, HpSetter setHeal, HpSetter setDamage) {
    ValueModifiedNotifiersManager& notifiers = *mPlayerValueModifiedNotifiersMgr;
    ValueModifiedNotifier* notifier = notifiers.getNotifier();
    if (hpDelta > 0) {
        (notifier->*setHeal)(hpDelta);
        notifiers.queueNotifier(notifier);
    } else {
        (notifier->*setDamage)(hpDelta);
        notifiers.showNotifier(notifier);
    }
}

void CmpGameHud::showPlayerHpModified(double hpDelta) {
    showHpModified(hpDelta, &ValueModifiedNotifier::setHealPlayer, &ValueModifiedNotifier::setModifyHpPlayer);
}

void CmpGameHud::showEnemyHpModified(double hpDelta) {
    showHpModified(hpDelta, &ValueModifiedNotifier::setHealEnemy, &ValueModifiedNotifier::setModifyHpEnemy);
}

// The notifier enters the queue still without its content; each caller fills it in through the
// returned reference straight away.
ValueModifiedNotifier& CmpGameHud::queueNextNotifier() {
    ValueModifiedNotifier* notifier = mPlayerValueModifiedNotifiersMgr->getNotifier();
    mPlayerValueModifiedNotifiersMgr->queueNotifier(notifier);
    return *notifier;
}

void CmpGameHud::showPlayerGemsModified(int gems) {
    queueNextNotifier().setGems(gems);
}

void CmpGameHud::showPlayerDodged() {
    queueNextNotifier().setDodged();
}

void CmpGameHud::showPlayerCritical() {
    queueNextNotifier().setCritical();
}

// Without a current enemy nothing is shown. Otherwise the order is place, name, visibility, and
// then the check for explanations, which needs the final place.
void CmpGameHud::showEnemySkillNamePanel(const DefEnemySkill& skillDef) {
    ObstacleEnemy* enemy = ObstacleEnemy::current();
    if (!enemy)
        return;
    // Centres the panel on the enemy's picture: a panel 190 wide over an enemy 80 wide at 300
    // starts at 245.
    mEnemySkillNamePanel->setX(toInt(enemy->x() + (enemy->textureWidth() - mEnemySkillNamePanel->width()) * 0.5));
    // Where the panel would hide the enemy's face, it names the skill at the enemy's feet instead: above the bars
    // where they stand there, and otherwise across the strip's lower edge, so that on a short enemy it does not hide
    // the whole figure. Over its head it rather covers the bars for a moment.
    const double height = mEnemySkillNamePanel->height();
    double y = skillPanelY();
    // With the panel at 60 and 40 high, a face that starts at 90 is covered. If the bars are at
    // the feet and the lowest free place is 150, the panel moves to 110; with the strip's lower
    // edge at 160 and no bars there, it moves to 140.
    if (y + height > enemy->faceTopY()) {
        y = enemy->barsAtFeet()
                ? enemy->lowestFreeY() - height
                : LayoutConstants::LOCATION_TOP_BG_Y + LayoutConstants::LOCATION_TOP_BG_HEIGHT - height / 2;
        y = toInt(y);
    }
    mEnemySkillNamePanel->setY(y);
    mEnemySkillNamePanel->setSkillDef(skillDef);
    mEnemySkillNamePanel->show();
    // Checked at once, so that the panel does not cover an explanation until the next layout.
    giveWayToExplanationsCB();
    enemy->startFlashing();
}

// From the strip's top this gives 45 in turns and 25 in real time, and on desktop or web 65 and
// 45.
double CmpGameHud::skillPanelY() const {
    return LayoutConstants::LOCATION_TOP_BG_Y + (mRealTime ? SKILL_PANEL_Y_REAL_TIME : SKILL_PANEL_Y_TURN_BASED) +
           (Constants::isDesktopOrWeb() ? SKILL_PANEL_DESKTOP_DROP : 0);
}

void CmpGameHud::hideEnemySkillNamePanel() {
    mEnemySkillNamePanel->hide();
}

void CmpGameHud::giveWayToExplanationsCB() {
    mEnemySkillNamePanel->giveWay(skillPanelCoversAnExplanation());
}

bool CmpGameHud::skillPanelCoversAnExplanation() const {
    // The help overlay explains all that is on the screen.
    if (dynamic_cast<const PopupHelp*>(PopupManager::getInstance().activePopup()))
        return true;
    const ModalDialogManager& dialogs = ModalDialogManager::getInstance();
    std::vector<Rect> explanation = dialogs.tutorialAreas();
    // The target counts as well as the explanation itself, but only while it is on the stage.
    if (const DisplayObject* target = dialogs.tutorialTarget(); target && target->isOnStage())
        explanation.push_back(target->boundsIn(nullptr));
    // Measured in the same way as the target, so that the rectangles can be compared. Without any
    // explanation the list is empty and the panel stays.
    const Rect panel = mEnemySkillNamePanel->boundsIn(nullptr);
    return std::ranges::any_of(explanation, [&](const Rect& area) { return !panel.intersected(area).isEmpty(); });
}

void CmpGameHud::pauseStatusEffectMgr(bool paused) {
    Utils::logInfo(fmt::format("CmpGameHud.PauseStatusEffectMgr({}) called", paused));
    mStatusEffectMgr->pause(paused);
}

// This and the calls passed to mPlayerHud below need initialize to have run, since it creates that
// part.
void CmpGameHud::setChallengeDescriptionTextRed() {
    mPlayerHud->setChallengeDescriptionTextRed();
}

void CmpGameHud::setChallengeDescriptionTextGreen() {
    mPlayerHud->setChallengeDescriptionTextGreen();
}

void CmpGameHud::setRemainingTimeGreen() {
    mPlayerHud->setRemainingTimeGreen();
}

void CmpGameHud::setTimeRemainingColor(bool timeIsRed) {
    mPlayerHud->setTimeRemainingColor(timeIsRed);
}

void CmpGameHud::updateChallengeProgress() {
    mPlayerHud->updateChallengeProgress();
}

void CmpGameHud::updateTimeRemainingLabel(int timeRemainingS) {
    mPlayerHud->updateTimeRemainingLabel(timeRemainingS);
}

Label* CmpGameHud::challengeLabel() const {
    return mPlayerHud->challengeLabel();
}

ProgressBarHorizontal* CmpGameHud::challengeProgressBar() const {
    return mPlayerHud->challengeProgressBar();
}

bool CmpGameHud::showChallengeInfo() const {
    return mPlayerHud->showChallengeInfo();
}

// Callers make sure that the bar exists. The marker appears only for a best strictly between zero
// and the full number: of 20 enemies, a best of 12 is marked, while 0 or 20 hides the marker.
void CmpGameHud::placePreviousBestMarker() {
    const int best = mostEnemiesKilledBefore();
    if (best > 0 && numTimelineEnemies() > best)
        mEnemyProgressBar->showIndicator(best);
    else
        mEnemyProgressBar->hideIndicator();
}

void CmpGameHud::updateEnemyProgress(int numEnemiesKilled, bool hideIndicator) {
    if (!mEnemyProgressBar)
        return;
    mEnemyProgressBar->setCurAmount(numEnemiesKilled);
    // The marker stays hidden until placePreviousBestMarker runs again, at the next draw or, in
    // endless mode, at a reset.
    if (hideIndicator)
        mEnemyProgressBar->hideIndicator();
}

void CmpGameHud::resetEnemyProgress() {
    if (!mEnemyProgressBar)
        return;
    // Takes the number of enemies anew, and the skulls are rebuilt below because their spacing
    // depends on it.
    mEnemyProgressBar->reset(0, numTimelineEnemies(), false);
    if (settings().GameMode == GameModeType::ENDLESS)
        placePreviousBestMarker();
    if (mEnemySkullImages)
        createSkulls();
}

void CmpGameHud::showPanels(bool show) {
    if (mSidePanels)
        mSidePanels->showPanels(show);
}

void CmpGameHud::setObstacleDetails(ObstacleBase* obstacle) {
    if (mSidePanels)
        mSidePanels->enemyPanel().setObstacle(obstacle);
}

void CmpGameHud::updateEnemyHp() {
    if (mSidePanels)
        mSidePanels->enemyPanel().updateHp();
}

// Where there are side panels, the words come from the board, so setGameLocation must have been
// called before.
void CmpGameHud::updateRecentWords() {
    if (mSidePanels)
        mSidePanels->updateRecentWords(mTileboard->WordDetailsInstance().recentWords());
}

void CmpGameHud::updateWordDefinition(const std::string& definition) {
    if (mSidePanels)
        mSidePanels->updateWordDefinition(definition);
}

void CmpGameHud::showWordDefinitionButton(bool isValidWord) {
    if (mWordDefinitionButton)
        mWordDefinitionButton->setVisible(isValidWord);
}

void CmpGameHud::onKeyPressedCB(KeyboardEvent& event) {
    if (mKeyHandler)
        mKeyHandler->onKeyPressedCB(event);
}

} // namespace runevale
