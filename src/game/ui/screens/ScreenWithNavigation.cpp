/*
 * Puts a row of navigation buttons into the header and runs the popups they open. Both clicks go
 * through one helper, which pauses the buttons' marks and then shows the popup. The popup's
 * closing callback lifts the pause, makes the screen visible again and brings badges and gem count
 * up to date.
 */
#include "game/ui/screens/ScreenWithNavigation.h"

#include "Constants.h"
#include "Globals.h"
#include "Localize.h"
#include "engine/controls/Button.h"
#include "framework/PlayerDataManager.h"
#include "framework/ui/ModalDialogManager.h"
#include "framework/ui/PopupManager.h"
#include "game/ui/popups/PopupDataShop.h"
#include "game/ui/popups/PopupDataStoryQuestList.h"
#include "game/ui/popups/PopupShop.h"
#include "game/ui/popups/PopupStoryQuestList.h"
#include "game/ui/screens/CmpBuyGemsButton.h"
#include "game/ui/screens/CmpHeader.h"
#include "game/ui/screens/CmpNavigationButton.h"

namespace runevale {
namespace {

constexpr double NAV_LABEL_SCALE = 0.85;
constexpr int UPGRADES_TAB = 0;

bool questsAreNew() {
    return !Globals::PlayerData->ActiveGameSave->flagIsSet(FlagType::QUESTS_VIEWED);
}

} // namespace

void ScreenWithNavigation::initialize() {
    // The base creates mHeader, which the buttons are added to, so it has to run first and
    // ShowHeader has to be on.
    ScreenBase::initialize();
    const PlayerDataManager& profile = *Globals::PlayerData;
    mQuestsButton = addNavigationButton({this, &ScreenWithNavigation::questsButtonClickedCB}, Localize("button_quests"),
                                        questsAreNew());
    // The lock is read here and not again when a popup closes, so a shop that opens during this
    // screen's life gets no button on it.
    if (!profile.ActiveGameSave->UpgradesStoreLocked)
        mStoreButton =
            addNavigationButton({this, &ScreenWithNavigation::storeButtonClickedCB}, Localize("button_store"),
                                profile.isNewShopItems(), profile.canAffordShopItems());
}

Ref<CmpNavigationButton> ScreenWithNavigation::addNavigationButton(Callback<void(Event&)> clickCB,
                                                                   std::string_view text, bool isNew, bool canAfford) {
    mNavButtons.push_back(
        mHeader->add<CmpNavigationButton>(text, std::move(clickCB), isNew, canAfford, NAV_LABEL_SCALE));
    layOutNavButtons();
    return mNavButtons.back();
}

void ScreenWithNavigation::layOutNavButtons() {
    const Button& back = *mHeader->backButton();
    // With a visible back button 36 points wide the row starts at 5 + 36 + 5 = 46, and after a
    // 62-point button the next stands at 46 + 62 + 5 = 113. With the back button hidden the row
    // starts at 5.
    double x = CmpHeader::BUTTON_EDGE_GAP + (back.visible() ? back.width() + NAV_BUTTON_BORDER_GAP : 0);
    for (CmpNavigationButton* button : mNavButtons) {
        button->setPosition(x, mHeader->rowY(button->height()));
        x += button->width() + NAV_BUTTON_GAP;
    }
}

void ScreenWithNavigation::pauseNavButtons(bool paused) {
    for (CmpNavigationButton* button : mNavButtons)
        button->setPaused(paused);
}

bool ScreenWithNavigation::showStoreTutorial(MortlinTutorialType tutorial) {
    // Without a STORE button the dialog manager is not asked at all, and the answer is false.
    return mStoreButton && ModalDialogManager::getInstance().showMortlinTutorial(tutorial, mStoreButton);
}

void ScreenWithNavigation::questsButtonClickedCB() {
    const Callback<> closed{this, &ScreenWithNavigation::onShopPopupClosedCB};
    showPopup(make<PopupStoryQuestList>(std::make_shared<PopupDataStoryQuestList>(storyDifficulty(), closed), this),
              false);
}

void ScreenWithNavigation::storeButtonClickedCB() {
    const Callback<> closed{this, &ScreenWithNavigation::onShopPopupClosedCB};
    showPopup(make<PopupShop>(std::make_shared<PopupDataShop>(this, closed, UPGRADES_TAB)),
              Constants::HIDE_THINGS_BEHIND_SHOP_POPUPS);
}

void ScreenWithNavigation::showPopup(PopupBase* popup, bool hideThisScreen) {
    // Runs before the popup is shown, so an override can halt things of its own first. It should
    // call the base too, or the marks keep playing behind the popup.
    onPopupOpening();
    popup->popupData().TweenType = PopupTweenType::GROW;
    // A hidden screen goes with a fully opaque overlay; otherwise the default one lets the screen
    // show through. onShopPopupClosedCB() makes the screen visible again in both cases.
    PopupManager::getInstance().showPopup(popup, true, hideThisScreen ? 1 : PopupManager::DEFAULT_OVERLAY_ALPHA,
                                          hideThisScreen ? this : nullptr);
}

void ScreenWithNavigation::onPopupOpening() {
    pauseNavButtons(true);
}

void ScreenWithNavigation::onShopPopupClosedCB() {
    pauseNavButtons(false);
    setVisible(true);
    updateCurrencyLabel();
    // What was new or affordable may have changed while the popup was open, so the badges are
    // worked out afresh.
    mQuestsButton->showNewLabel(questsAreNew());
    if (mStoreButton) {
        mStoreButton->showCanAffordImage(Globals::PlayerData->canAffordShopItems());
        mStoreButton->showNewLabel(Globals::PlayerData->isNewShopItems());
    }
    // The counter's width follows its number, and its place in the header follows its width, so
    // both are laid out again. This needs ShowCurrency to be on.
    mHeader->buyGemsButton()->invalidate();
    mHeader->invalidate();
    invalidate();
}

} // namespace runevale
