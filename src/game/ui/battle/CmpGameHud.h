#pragma once

#include "Common.h"
#include "engine/controls/Control.h"
#include "engine/core/Callback.h"

#include <string>

namespace runevale {

class BattleKeyHandler;
class CmpBattleButtonConsumable;
class CmpBattleButtonSwapSpell;
class CmpBattleSidePanels;
class CmpEnemySkill;
class CmpPlayerHud;
class CmpWordDefinitionButton;
class DefEnemySkill;
class GameLocation;
class ObstacleBase;
class ProgressBarHorizontal;
class StatusEffectManager;
class TileBoard;
class ValueModifiedNotifier;
class ValueModifiedNotifiersManager;

/// The one control through which a battle talks to what is drawn over it. It holds the read-outs itself, and puts the
/// buttons on the scene's touchable layers. Its content is built as it is added to the stage.
class CmpGameHud : public Control {
public:
    /// The enemy progress bar stands centred at the top.
    static constexpr int ENEMY_BAR_WIDTH = 160;

    CmpGameHud(Sprite* tileBoardTouchableLayer, Sprite* customBottomBgLayer, Sprite* pauseHelpTouchableLayer);

    /// Must come before the first layout, which needs the board.
    void setGameLocation(GameLocation* gameLocation);
    void update(double elapsed);

    // The controls.
    void setOnSubmitWordClicked(Callback<> callback) { mOnSubmitWordClicked = std::move(callback); }
    /// Kept but never run: a swap reaches the board through the spell.
    void setOnSwapLettersClicked(Callback<> callback) { mOnSwapLettersClicked = std::move(callback); }
    /// Never enables the submit button: only the board knows whether the word is valid.
    void enableControls(bool enable);
    void enableSwapSpell(bool enabled);
    void updateConsumableButtons();
    void spellClicked(int spellDefId);
    /// Does what the submit button does.
    void submitWord() const { mOnSubmitWordClicked(); }
    void gameOver();
    bool isGameOver() const { return mGameOver; }

    // Floating numbers and texts.
    void showPlayerHpModified(double hpDelta);
    void showEnemyHpModified(double hpDelta);
    void showPlayerGemsModified(int gems);
    void showPlayerDodged();
    void showPlayerCritical();

    void showEnemySkillNamePanel(const DefEnemySkill& skillDef);
    void hideEnemySkillNamePanel();
    void pauseStatusEffectMgr(bool paused);

    // Passed on to the player's strip.
    void setChallengeDescriptionTextRed();
    void setChallengeDescriptionTextGreen();
    void setRemainingTimeGreen();
    void setTimeRemainingColor(bool timeIsRed);
    void updateChallengeProgress();
    void updateTimeRemainingLabel(int timeRemainingS);

    // The enemy progress bar; both do nothing in a battle without one.
    void updateEnemyProgress(int numEnemiesKilled, bool hideIndicator);
    void resetEnemyProgress();

    // The side panels; these do nothing outside the desktop layout.
    /// Null outside the desktop layout.
    const CmpBattleSidePanels* sidePanels() const { return mSidePanels.get(); }
    void showPanels(bool show);
    void setObstacleDetails(ObstacleBase* obstacle);
    void updateEnemyHp();
    void updateRecentWords();
    void updateWordDefinition(const std::string& definition);

    /// Does nothing where word definitions are off.
    void showWordDefinitionButton(bool isValidWord);
    /// Does nothing where keyboard control is off.
    void onKeyPressedCB(KeyboardEvent& event);

    StatusEffectManager* statusEffectMgr() const { return mStatusEffectMgr; }
    Button* submitButton() const { return mSubmitWordButton; }
    CmpBattleButtonSwapSpell* swapSpell() const { return mSwapSpell; }
    Button* helpButton() const { return mHelpButton; }
    Button* pauseButton() const { return mPauseButton; }
    /// Both are null when the battle allows no potions.
    CmpBattleButtonConsumable* healthPotionButton() const { return mHealthPotionButton; }
    CmpBattleButtonConsumable* purifyPotionButton() const { return mPurifyPotionButton; }
    /// Null where word definitions are off.
    CmpWordDefinitionButton* wordDefinitionButton() const { return mWordDefinitionButton; }
    CmpPlayerHud* playerHud() const { return mPlayerHud; }
    /// Null when the battle allows no gem sacks.
    ProgressBarHorizontal* enemyProgressBar() const { return mEnemyProgressBar; }
    ValueModifiedNotifiersManager* valueModifiedNotifiersManager() const { return mPlayerValueModifiedNotifiersMgr; }
    Label* challengeLabel() const;
    ProgressBarHorizontal* challengeProgressBar() const;
    bool showChallengeInfo() const;

protected:
    void initialize() override;
    void draw() override;
    void onDispose() override;

private:
    using HpSetter = void (ValueModifiedNotifier::*)(double);

    void createButtons();
    void createEnemyProgress();
    void createSkulls();
    void layOutButtons(const Rect& board);
    void placePreviousBestMarker();
    double skillPanelY() const;
    void giveWayToExplanationsCB();
    bool skillPanelCoversAnExplanation() const;
    void showHpModified(double hpDelta, HpSetter setHeal, HpSetter setDamage);
    ValueModifiedNotifier& queueNextNotifier();

    Ref<Sprite> mTileBoardTouchableLayer;
    Ref<Sprite> mCustomBottomBgLayer;
    Ref<Sprite> mPauseHelpTouchableLayer;
    WeakRef<TileBoard> mTileboard;

    Ref<CmpPlayerHud> mPlayerHud;
    Ref<ProgressBarHorizontal> mEnemyProgressBar;
    Ref<Sprite> mEnemySkullImages;
    Ref<CmpEnemySkill> mEnemySkillNamePanel;
    Ref<ValueModifiedNotifiersManager> mPlayerValueModifiedNotifiersMgr;
    Ref<StatusEffectManager> mStatusEffectMgr;
    Ref<CmpBattleSidePanels> mSidePanels;

    Ref<CmpBattleButtonSwapSpell> mSwapSpell;
    Ref<Button> mSubmitWordButton;
    Ref<CmpBattleButtonConsumable> mHealthPotionButton;
    Ref<CmpBattleButtonConsumable> mPurifyPotionButton;
    Ref<Button> mHelpButton;
    Ref<Button> mPauseButton;
    Ref<CmpWordDefinitionButton> mWordDefinitionButton;
    Ref<BattleKeyHandler> mKeyHandler;
    Callback<> mOnSubmitWordClicked;
    Callback<> mOnSwapLettersClicked;

    bool mRealTime;
    bool mControlsEnabled = false;
    bool mGameOver = false;
};

} // namespace runevale
