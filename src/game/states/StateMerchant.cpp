/*
 * Opens the merchant's panel once the short countdown has passed and the tutorial, if one was
 * shown, has closed, in whichever order that happens. Closing the panel starts a second countdown
 * on the same timer, after which the next obstacle is created and spelling resumes. The callbacks
 * hang on mVisit, which exit() cancels so that none of them reaches a state already left.
 */
#include "game/states/StateMerchant.h"

#include "Globals.h"
#include "Utils.h"
#include "framework/ui/ModalDialogManager.h"
#include "game/CurrentBattle.h"
#include "game/location/GameLocation.h"
#include "game/location/ObstacleBase.h"
#include "game/location/PlayerSprite.h"
#include "game/scenes/game/SceneGame.h"
#include "game/ui/battle/CmpGameHud.h"
#include "game/ui/battle/CmpMerchant.h"
#include "game/ui/tutorials/MortlinTutorialType.h"

namespace runevale {
namespace {

constexpr double PANEL_DELAY_SECONDS = 0.1;
constexpr double FAREWELL_SECONDS = 0.7;
constexpr double WEAPON_SOUND_DELAY_SECONDS = 0.1;

} // namespace

void StateMerchant::reset() {
    mTimer.start(PANEL_DELAY_SECONDS);
    mPanelDue = mPanelClosed = mShowingTutorial = false;
}

StateType StateMerchant::enter() {
    CurrentBattle::hud().pauseStatusEffectMgr(true);
    Utils::logInfo("Showing merchant's store");
    CurrentBattle::scene().beginMerchantState();
    mShowingTutorial = ModalDialogManager::getInstance().showMortlinTutorial(MortlinTutorialType::MERCHANT,
                                                                             Globals::CurObstacle, CalloutSide::Down,
                                                                             {&mVisit, [this] { tutorialClosedCB(); }});
    return StateType::NO_CHANGE;
}

StateType StateMerchant::update(double elapsed) {
    // After the first countdown the timer is left alone until merchantClosedCB() restarts it;
    // mPanelClosed keeps the second branch from testing it sooner.
    if (!mPanelDue) {
        mPanelDue = mTimer.passes(elapsed);
        showPanelIfDue();
    } else if (mPanelClosed && mTimer.passes(elapsed)) {
        CurrentBattle::location().createNextObstacle();
        return StateType::SPELLING_WORD;
    }
    return StateType::NO_CHANGE;
}

void StateMerchant::tutorialClosedCB() {
    mShowingTutorial = false;
    showPanelIfDue();
}

// Both update() and tutorialClosedCB() call this, and the one that meets the last open condition
// makes the panel.
void StateMerchant::showPanelIfDue() {
    if (!mPanelDue || mShowingTutorial)
        return;
    mPanel = make<CmpMerchant>(Callback<>{&mVisit, [this] { merchantClosedCB(); }});
    CurrentBattle::scene().showEncounterPanel(mPanel);
}

void StateMerchant::merchantClosedCB() {
    Utils::logInfo("Player closed the merchant's store");
    mPanel.disposeAndReset();
    CurrentBattle::scene().endMerchantState();
    CurrentBattle::obstacle().hide();
    mPanelClosed = true;
    mTimer.start(FAREWELL_SECONDS);
    CurrentBattle::heroSprite().playAnimation(PlayerAnimationType::GUESS_LOSE);
    CurrentBattle::scene().playSoundAfter("mortlin_pull_out_weapon", WEAPON_SOUND_DELAY_SECONDS);
}

void StateMerchant::exit() {
    mVisit.cancelOwned();
    // Covers a visit that is left while the panel is still open.
    mPanel.disposeAndReset();
}

} // namespace runevale
