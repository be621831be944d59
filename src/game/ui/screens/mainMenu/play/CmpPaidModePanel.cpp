/*
 * Turns the shared mode page into one that is bought with gems. The two modes differ only in the
 * Mode record they pass: pictures, texts, price, bests and the save's purchase method. A locked
 * page gets an unlock button, which leads through a confirmation dialog to the purchase; the page
 * then changes in place into the one an unlocked mode gets at once.
 */
#include "game/ui/screens/mainMenu/play/CmpPaidModePanel.h"

#include "Constants.h"
#include "GlobalAccess.h"
#include "LayoutConstants.h"
#include "Localize.h"
#include "engine/controls/Label.h"
#include "framework/ui/ModalDialogManager.h"
#include "game/ui/StatsGroup.h"
#include "game/ui/WindowParts.h"
#include "game/ui/dialogs/DialogConfirmPurchase.h"
#include "game/ui/screens/ScreenBase.h"
#include "game/ui/widgets/CmpMainButtonWithLabel.h"

namespace runevale {
namespace {

constexpr int UNLOCK_WIDTH = 110;
// Multiplies before it divides, as integer arithmetic would turn 9 / 10 into 0.
constexpr int UNLOCK_HEIGHT = LayoutConstants::STANDARD_BUTTON_HEIGHT * 9 / 10;
constexpr int ROWS_INSET = 40;

} // namespace

// The unlocked flag is read once, here, while the bests go in as a pointer into the active save
// and are read when the rows are built.
CmpEndlessMode::CmpEndlessMode(Callback<void(Event&)> onClickCB, ScreenBase* parentScreen)
    : CmpPaidModePanel({"bg_preview_endless", "screen_title_play_endless", "purchase_endless_conf",
                        Constants::COST_ENDLESS_MODE_UNLOCK, activeSave().EndlessModeUnlocked,
                        &activeSave().EndlessData, &GameSave::purchaseEndlessMode},
                       std::move(onClickCB), parentScreen) {}

CmpArenaMode::CmpArenaMode(Callback<void(Event&)> onClickCB, ScreenBase* parentScreen)
    : CmpPaidModePanel({"bg_preview_arena", "screen_title_play_arena", "purchase_arena_conf",
                        Constants::COST_ARENA_MODE_UNLOCK, activeSave().ArenaModeUnlocked, &activeSave().ArenaData,
                        &GameSave::purchaseArenaMode},
                       std::move(onClickCB), parentScreen) {}

// The record is copied into mMode because the dialog callbacks use it long after the constructor's
// argument is gone.
CmpPaidModePanel::CmpPaidModePanel(const Mode& mode, Callback<void(Event&)> onClickCB, ScreenBase* parentScreen)
    : CmpModePanelBase(std::move(onClickCB), mode.preview, mode.isUnlocked, Localize(mode.titleToken)), mMode(mode),
      mParentScreen(parentScreen) {
    if (mode.isUnlocked) {
        addBests();
        return;
    }
    mUnlockButton = add<CmpMainButtonWithLabel>(
        Localize("button_unlock"), CmpMenuButton::ClickCallback{this, &CmpPaidModePanel::onPurchaseClickedCB},
        UNLOCK_WIDTH, UNLOCK_HEIGHT);
    // Takes the play button's place at the bottom edge, which is free as long as that button is
    // hidden.
    placeAtBottom(*mUnlockButton, GAP);
}

// Runs once for a page, from the constructor or after the purchase. Names and values are two
// labels with the same top, so their rows line up only if both keep the same font and the same
// number of lines.
void CmpPaidModePanel::addBests() {
    StatsGroup rows;
    rows.addEntry(Localize("results_arena_monsters_defeated_best"), mMode.bests->MostMonstersDefeated);
    rows.addEntry(Localize("results_arena_damage_dealt_best"), mMode.bests->MostDamageDone);
    rows.addEntry(Localize("results_arena_words_spelled_best"), mMode.bests->MostWordsSpelled);
    rows.addEntry(Localize("results_arena_letters_used_best"), mMode.bests->MostLettersUsed);

    addLabel(*this, rows.statNames(), "DescriptionLabel")->setPosition(PANEL_LEFT + ROWS_INSET, belowPreview());
    const Ref<Label> values = addLabel(*this, rows.statValues(), "DescriptionLabelRightAligned");
    // The label's own width is taken off so that its right edge stays at 325 - 40 = 285, however
    // long the numbers are.
    values->setPosition(PANEL_RIGHT - ROWS_INSET - values->width(), belowPreview());
}

void CmpPaidModePanel::onPurchaseClickedCB() {
    const DialogConfirmPurchase::CloseCallback answered{this, &CmpPaidModePanel::onConfirmDialogCloseCB};
    ModalDialogManager::getInstance().showDialog(
        make<DialogConfirmPurchase>(answered, Localize(mMode.confirmToken), mMode.cost), true, PopupTweenType::GROW);
}

// A refusal leaves the page as it was, so the player can press the button again. The dialog's cost
// is ignored: what counts is the number of gems the save reports as taken.
void CmpPaidModePanel::onConfirmDialogCloseCB(bool purchased, int /*cost*/) {
    if (!purchased)
        return;
    // Calls the mode's purchase method on the active save, then passes the result on as a negative
    // change: 30 gems taken become updateGems(-30).
    mParentScreen->updateGems(-(activeSave().*mMode.purchase)());
    // Removed before the play button appears in the same spot.
    mUnlockButton.disposeAndReset();
    setUnlocked(true);
    addBests();
}

} // namespace runevale
