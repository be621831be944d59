/*
 * Casts the equipped spell and governs when it can be cast again. In real time update() counts the
 * cooldown down, shrinks the overlay and enables the button at zero, while enableControls() has no
 * effect. In turn-based battles it is the other way round: enableControls() decides, and update()
 * returns at once. Both ways go through setEnabled(), which refuses to enable a button without a
 * spell.
 */
#include "game/ui/battle/CmpBattleButtonSwapSpell.h"

#include "Globals.h"
#include "engine/controls/Button.h"
#include "engine/display/Image.h"
#include "framework/DefDataManager.h"
#include "game/CurrentBattle.h"
#include "game/GameSettings.h"
#include "game/location/GameLocation.h"
#include "game/scenes/game/SceneGame.h"
#include "game/ui/Pictures.h"
#include "game/ui/battle/CmpGameHud.h"

#include <algorithm>

namespace runevale {

namespace {

constexpr int OVERLAY_INSET = 4;
constexpr double FIRST_SWAP_COOLDOWN_SECONDS = 0.1;

} // namespace

CmpBattleButtonSwapSpell::CmpBattleButtonSwapSpell(int spellDefId) : mRealTime(Globals::CurrentGameSettings->RealTime) {
    setName("swap");
    const Texture* face = battlePicture("button_swap_enabled");
    setSize(face->width(), face->height());

    mSpellButton = add<Button>("SwapSpellButton");
    mSpellButton->SoundName = "swap_letters";
    mSpellButton->addEventListener(Event::TRIGGERED, {this, &CmpBattleButtonSwapSpell::useSpell});

    mCooldownOverlay = add<Image>(battlePicture("button_swap_overlay"));
    mCooldownOverlay->setTouchable(false);
    mCooldownOverlay->setPosition(OVERLAY_INSET, OVERLAY_INSET);
    // One scale for both axes fits the overlay between the insets, less one point. A button 60
    // wide leaves 51, so an overlay 102 wide is scaled by 0.5.
    mCooldownOverlay->setScale((ownWidth() - 2 * OVERLAY_INSET - 1) / mCooldownOverlay->width());

    if (spellDefId != NO_SPELL) {
        mSpellDef = &Globals::GameData->getSpellDef(spellDefId);
        mCooldownTimeS = mRealTime ? mSpellDef->actualCooldownS() : 0;
        // The swap spell is ready almost at once in a real-time battle, while other spells begin
        // with a full cooldown.
        mCooldownRemainingS = spellDefId == DefSpell::SWAP_SPELL_ID ? FIRST_SWAP_COOLDOWN_SECONDS : mCooldownTimeS;
    }
    setEnabled(false);
}

void CmpBattleButtonSwapSpell::setEnabled(bool enabled) {
    Control::setEnabled(enabled && mSpellDef);
    // This passes on isEnabled() and not the argument, which may be true although there is no
    // spell.
    mSpellButton->setEnabled(isEnabled());
    mCooldownOverlay->setVisible(mRealTime && !isEnabled());
}

void CmpBattleButtonSwapSpell::enableControls(bool enable) {
    if (!mRealTime)
        setEnabled(enable);
}

void CmpBattleButtonSwapSpell::update(double elapsed) {
    if (!mRealTime || !mSpellDef || isEnabled())
        return;
    mCooldownRemainingS -= elapsed;
    if (mCooldownRemainingS <= 0)
        setEnabled(true);
    else
        showCooldown();
}

void CmpBattleButtonSwapSpell::showCooldown() {
    // With 2 of 8 seconds left the share is 0.25. A remainder that is not below the full time
    // counts as 1, so a cooldown of 0 is not divided by 0.
    const double share = mCooldownRemainingS < mCooldownTimeS ? mCooldownRemainingS / mCooldownTimeS : 1;
    // The horizontal scale never changes after construction, so it serves as the full height's
    // scale.
    mCooldownOverlay->setScaleY(std::max(share, 0.0) * mCooldownOverlay->scaleX());
}

void CmpBattleButtonSwapSpell::useSpell() {
    // The key handler calls this directly, without asking whether the button is enabled. Past this
    // check mSpellDef is set, since setEnabled() needs it.
    if (!isEnabled())
        return;
    // A swap ends in the obstacle's turn, and there is nobody to take it while the hero is on his way.
    const GameLocation& location = CurrentBattle::location();
    if (mRealTime && (!location.EncounteredFirstObstacle || location.PlayerWalking))
        return;

    if (CurrentBattle::facingEnemy())
        CurrentBattle::scene().incrementNumTurns();
    CurrentBattle::hud().spellClicked(mSpellDef->DefId);
    mCooldownRemainingS = mCooldownTimeS;
    setEnabled(false);
    // Brings the overlay back to full height now, without waiting for the next update().
    showCooldown();
}

} // namespace runevale
