/*
 * Sizes the popup to a CmpQuestList and handles its callbacks. A purchase updates the parent
 * screen's gem label and raises the click shield, which stays up until the list reports that its
 * tween has finished. Purchases are only noted at first: closing saves the game once, however many
 * there were.
 */
#include "game/ui/popups/PopupStoryQuestList.h"

#include "Globals.h"
#include "engine/controls/Button.h"
#include "framework/PlayerDataManager.h"
#include "framework/ui/PopupManager.h"
#include "game/FlagType.h"
#include "game/data/GameSave.h"
#include "game/defs/DefStoryDifficulty.h"
#include "game/ui/WindowParts.h"
#include "game/ui/popups/CmpQuestList.h"
#include "game/ui/screens/ScreenBase.h"

namespace runevale {

PopupStoryQuestList::PopupStoryQuestList(std::shared_ptr<PopupDataStoryQuestList> popupData, ScreenBase* parentScreen)
    : PopupBase(std::move(popupData)), mParentScreen(parentScreen) {
    // Making the popup is enough to mark the quests as viewed, so an active save must exist by
    // then.
    Globals::PlayerData->ActiveGameSave->setFlag(FlagType::QUESTS_VIEWED);
}

void PopupStoryQuestList::initialize() {
    const Ref<CmpQuestList> questList =
        add<CmpQuestList>(GameModeType::STORY, popupData<PopupDataStoryQuestList>().StoryDifficultyDef->DefId, true,
                          Callback<void(int)>{this, &PopupStoryQuestList::purchaseButtonClickedCB}, 0,
                          Callback<>{this, &PopupStoryQuestList::questTweenFinishedCB});
    // The list is laid out at once, because the popup takes its size from it on the next line.
    questList->validate();
    setSize(questList->width(), questList->height());
    addCloseButton(*this, GAP, {this, &PopupStoryQuestList::closeClickedCB});
}

void PopupStoryQuestList::purchaseButtonClickedCB() {
    // The reference is weak, so this also covers a screen that has gone in the meantime.
    if (mParentScreen)
        mParentScreen->updateCurrencyLabel();
    mQuestPurchased = true;
    PopupManager::getInstance().showClickShield(false);
}

void PopupStoryQuestList::questTweenFinishedCB() {
    PopupManager::getInstance().hideClickShield();
}

void PopupStoryQuestList::closeClickedCB() {
    // The callback is taken out of the popup data before it runs, so the data no longer holds it
    // during the call or afterwards.
    std::exchange(popupData<PopupDataStoryQuestList>().ClosedCB, {})();
    PopupManager::getInstance().dismissPopup();
    if (mQuestPurchased)
        Globals::PlayerData->saveGame();
}

void PopupStoryQuestList::onDispose() {
    // If the popup goes before the tween has finished, the shield would otherwise stay over the
    // screen.
    PopupManager::getInstance().hideClickShield();
}

} // namespace runevale
