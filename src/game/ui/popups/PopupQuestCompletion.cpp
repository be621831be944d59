/*
 * Notes the slots of finished quests on construction, then ticks them one at a time through a
 * chain of delayed calls. Touches on the click shield move the popup forward, so the shield is
 * hidden while ticks or slides are running and shown again afterwards. A slot number means the
 * same place in the active quests, the list's components and the rotation result, so empty slots
 * are removed only just before closing.
 */
#include "game/ui/popups/PopupQuestCompletion.h"

#include "Constants.h"
#include "Globals.h"
#include "PlaySound.h"
#include "analytics/flox/FloxLog.h"
#include "engine/display/Juggler.h"
#include "framework/DefDataManager.h"
#include "framework/PlayerDataManager.h"
#include "game/GameSettings.h"
#include "game/data/GameSave.h"
#include "game/ui/popups/CmpQuest.h"
#include "game/ui/popups/CmpQuestList.h"

#include <algorithm>

namespace runevale {

namespace {

void reportCompletion(const DataQuest& quest) {
    if (Constants::LOG_ANALYTICS && quest.QuestType == QuestType::STORY)
        FloxLog::logCustomStoryQuestComplete(Globals::GameData->getStoryQuestDef(quest.QuestDefId),
                                             quest.NumGamesActive, quest.SecondsActive);
}

} // namespace

PopupQuestCompletion::PopupQuestCompletion(std::shared_ptr<PopupDataBase> popupData)
    : PopupClickToContinueBase(std::move(popupData)) {
    const QuestList& quests = Globals::PlayerData->getActiveQuests();
    for (int index = 0; index < std::min<int>(quests.size(), Constants::MAX_ACTIVE_QUESTS); ++index) {
        // A slot may be null and is then skipped. With slots 0 and 2 finished, mQuestsToProcess
        // becomes {0, 2}.
        if (quests[index] && quests[index]->IsFinished) {
            mQuestsToProcess.push_back(index);
            // Reported now, while the finished quest still holds its slot; updateQuests runs only
            // after a touch.
            reportCompletion(*quests[index]);
        }
    }
    addEventListener(CLICK_SHIELD_TOUCHED, {this, &PopupQuestCompletion::clickShieldTouchedCB});
}

void PopupQuestCompletion::initialize() {
    const GameSettings& settings = *Globals::CurrentGameSettings;
    mQuestList =
        add<CmpQuestList>(settings.GameMode, settings.GameMode == GameModeType::STORY ? settings.Difficulty : -1);
    mQuestList->validate();
    setSize(mQuestList->width(), mQuestList->height());

    PopupClickToContinueBase::initialize();
    // A touch during the ticks would otherwise start the payment early.
    showClickShield(false);
    juggler().delayCall({this, &PopupQuestCompletion::tickNextQuestCB}, QUEST_PROCESS_DELAY_SECONDS);
}

void PopupQuestCompletion::tickNextQuestCB() {
    // With two finished quests the ticks come at 0.5 and 1.0 seconds and the shield at 1.5. With
    // none, the shield simply appears after 0.5.
    if (mQuestProcessingIndex == mQuestsToProcess.size()) {
        showClickShield(true);
        return;
    }
    mQuestList->questComponents()[mQuestsToProcess[mQuestProcessingIndex++]]->showCheckmark();
    mQuestList->incrementQuestsProgressBar();
    playSound("quest_mark_complete");
    juggler().delayCall({this, &PopupQuestCompletion::tickNextQuestCB}, QUEST_PROCESS_DELAY_SECONDS);
}

void PopupQuestCompletion::clickShieldTouchedCB() {
    // The exchange returns the old flag, so only the first touch sees false and pays.
    if (!std::exchange(mQuestCompletionsShown, true)) {
        payAndReplaceQuests();
        return;
    }
    // Closing up the empty slots any earlier would shift the numbers that replaceSlot relies on.
    Globals::PlayerData->spliceOutNullActiveQuests();
    dismiss();
}

void PopupQuestCompletion::payAndReplaceQuests() {
    const RotatedQuests rotated = Globals::PlayerData->updateQuests();
    // If no slot was rotated, the shield stays up and the next touch closes the popup.
    for (int index = 0; index < std::ssize(rotated); ++index)
        if (rotated[index])
            replaceSlot(index);
}

void PopupQuestCompletion::replaceSlot(int slotIndex) {
    showClickShield(false);
    CmpQuest* leaving = mQuestList->questComponents()[slotIndex];
    const Ref<CmpQuest> coming = make<CmpQuest>(slotIndex, mQuestList->activeQuest(slotIndex));
    addChildBelowClickShield(coming);
    coming->setPosition(CmpQuestList::offStageLeftX(), leaving->y());

    // The old quest is disposed of only once it has slid out of sight.
    CmpQuestList::slideOut(*leaving).onComplete({leaving, &CmpQuest::dispose});
    // Waits SLIDE_SECONDS before coming in. Slots replaced together share this delay, and each
    // shows the shield when its own slide ends.
    CmpQuestList::slideIn(*coming).delay(CmpQuestList::SLIDE_SECONDS).onComplete({this, [this] {
                                                                                      showClickShield(true);
                                                                                  }});
}

} // namespace runevale
