#pragma once

#include "game/ui/popups/PopupClickToContinueBase.h"

namespace runevale {

class CmpQuest;
class CmpQuestList;

/// Ticks off the quests that a battle finished. The first touch pays for them and brings in their successors; the
/// second closes the popup.
class PopupQuestCompletion : public PopupClickToContinueBase {
public:
    static constexpr double QUEST_PROCESS_DELAY_SECONDS = 0.5;

    explicit PopupQuestCompletion(std::shared_ptr<PopupDataBase> popupData);

protected:
    void initialize() override;

private:
    void tickNextQuestCB();
    void clickShieldTouchedCB();
    void payAndReplaceQuests();
    void replaceSlot(int slotIndex);

    Ref<CmpQuestList> mQuestList;
    /// The slots of the finished quests.
    std::vector<int> mQuestsToProcess;
    std::size_t mQuestProcessingIndex = 0;
    bool mQuestCompletionsShown = false;
};

} // namespace runevale
