/*
 * Routes a key press in a battle to the board, the buttons or the scene. A press passes a chain of
 * filters first: repeats, the enemy callout, dialogs and popups, then the scene's state and an
 * open word definition. Only what gets through all of them reaches act(). The order matters, since
 * a key that closes something may have to stop there instead of also doing its usual work.
 */
#include "game/ui/battle/BattleKeyHandler.h"

#include "Constants.h"
#include "Globals.h"
#include "engine/controls/Button.h"
#include "engine/display/InputEvents.h"
#include "engine/runtime/KeyCode.h"
#include "framework/PlayerDataManager.h"
#include "framework/states/StateType.h"
#include "framework/ui/ModalDialogManager.h"
#include "framework/ui/PopupManager.h"
#include "game/KeyBinding.h"
#include "game/location/GameLocation.h"
#include "game/scenes/game/SceneGame.h"
#include "game/tiles/TileBoard.h"
#include "game/ui/battle/CmpBattleButtonConsumable.h"
#include "game/ui/battle/CmpBattleButtonSwapSpell.h"
#include "game/ui/battle/CmpGameHud.h"
#include "game/ui/battle/CmpWordDefinitionButton.h"

namespace runevale {

namespace {

bool isBound(int keyCode, KeyBinding binding) {
    return keyCode == Globals::PlayerData->getKeyBinding(binding);
}

bool isLetter(int keyCode) {
    return keyCode >= 'A' && keyCode <= 'Z';
}

// These are the keys with which a player goes on with the word: letters, backspace and the attack
// key.
bool isSpellingKey(int keyCode) {
    return isLetter(keyCode) || keyCode == KeyCode::BACKSPACE || isBound(keyCode, KeyBinding::ATTACK);
}

/// The keys that close a callout and do no more.
bool isDismissingKey(int keyCode) {
    return isBound(keyCode, KeyBinding::TOGGLE_MONSTER_DETAILS) ||
           isBound(keyCode, KeyBinding::TOGGLE_WORD_DEFINITION) || isBound(keyCode, KeyBinding::SWAP_LETTERS);
}

// useConsumable() does not check the enabled state itself, so it is done here. The swap spell
// needs no such check, because useSpell() makes its own.
void drink(CmpBattleButtonConsumable* potion) {
    if (potion && potion->isEnabled())
        potion->useConsumable();
}

} // namespace

BattleKeyHandler::BattleKeyHandler(CmpGameHud& hud, SceneGame& scene) : mHud(hud), mScene(scene) {}

void BattleKeyHandler::onKeyPressedCB(KeyboardEvent& event) {
    const int key = event.keyCode;
    // A held key would make the toggles flicker and drink one potion after another.
    if (event.isRepeat && !isLetter(key) && key != KeyCode::BACKSPACE)
        return;

    // An open callout swallows the key whatever it is. A letter pressed now closes the callout but
    // is not picked on the board, and escape does not open the pause screen.
    if (mScene.enemyInfoCalloutShowing()) {
        if (takesActions() && (isSpellingKey(key) || isDismissingKey(key)))
            mScene.closeEnemyInfoCallout();
        return;
    }
    if (ModalDialogManager::getInstance().dialogIsShowing() || PopupManager::getInstance().isActivePopup() ||
        Globals::DisableKeys)
        return;

    const StateType state = mScene.currentStateId();
    // Escape does not depend on takesActions(), so it pauses on other platforms and in other
    // states too, the merchant's excepted.
    if (key == KeyCode::ESCAPE && state != StateType::MERCHANT && !mScene.Paused)
        mScene.showPauseScreen();
    // closeDefinitionFor() comes last because it changes the screen: it must not run when the key
    // would be ignored anyway.
    if (state == StateType::SPELLING_WORD && takesActions() && !closeDefinitionFor(key))
        act(key);
}

bool BattleKeyHandler::takesActions() const {
    return Constants::isDesktopOrWeb() && !mHud.isGameOver();
}

bool BattleKeyHandler::closeDefinitionFor(int keyCode) {
    CmpWordDefinitionButton* button = mHud.wordDefinitionButton();
    if (!button || !button->definitionIsOpen())
        return false;
    if (isSpellingKey(keyCode) || isDismissingKey(keyCode))
        button->closeDefinition();
    // A spelling key closes the definition and still acts, so typing goes on without a lost
    // letter. A dismissing key is used up, or the toggle that closed the definition would open it
    // again at once.
    return isDismissingKey(keyCode);
}

void BattleKeyHandler::act(int keyCode) {
    TileBoard& board = *mScene.gameLocationInstance()->tileBoardInstance();
    // A letter is checked against the bindings below as well, so a command bound to a letter key
    // runs in addition. Among the bindings the first match wins.
    if (isLetter(keyCode))
        board.letterKeyPressed(keyCode);

    if (isBound(keyCode, KeyBinding::USE_HEALTH_POTION)) {
        drink(mHud.healthPotionButton());
    } else if (isBound(keyCode, KeyBinding::USE_PURIFY_POTION)) {
        drink(mHud.purifyPotionButton());
    } else if (isBound(keyCode, KeyBinding::SWAP_LETTERS)) {
        mHud.swapSpell()->useSpell();
    } else if (isBound(keyCode, KeyBinding::ATTACK)) {
        if (mHud.submitButton()->isEnabled())
            mHud.submitWord();
    } else if (isBound(keyCode, KeyBinding::TOGGLE_HELP)) {
        mScene.showHelpOverlay();
    } else if (isBound(keyCode, KeyBinding::TOGGLE_WORD_DEFINITION)) {
        if (CmpWordDefinitionButton* button = mHud.wordDefinitionButton(); button && button->visible())
            button->openDefinition();
    } else if (isBound(keyCode, KeyBinding::TOGGLE_MONSTER_DETAILS)) {
        showMonsterDetails();
    } else if (keyCode == KeyCode::BACKSPACE) {
        board.removeLastLetterFromWord();
    }
}

void BattleKeyHandler::showMonsterDetails() {
    const GameLocation& location = *mScene.gameLocationInstance();
    // The callout is asked for only once an obstacle has been met and the hero has stopped
    // walking.
    if (!location.PlayerWalking && location.EncounteredFirstObstacle)
        mScene.checkAndShowEnemyInfoCallout(Globals::CurObstacle);
}

} // namespace runevale
