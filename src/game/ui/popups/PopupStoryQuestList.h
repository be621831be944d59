#pragma once

#include "framework/ui/popups/PopupBase.h"
#include "game/ui/popups/PopupDataStoryQuestList.h"

namespace runevale {

class ScreenBase;

/// The active quests of a story difficulty, each of which can be skipped for gems.
class PopupStoryQuestList : public PopupBase {
public:
    static constexpr int GAP = 20;

    /// The gem counter of `parentScreen` follows the skips.
    PopupStoryQuestList(std::shared_ptr<PopupDataStoryQuestList> popupData, ScreenBase* parentScreen);

protected:
    void initialize() override;
    void onDispose() override;

private:
    void purchaseButtonClickedCB();
    void questTweenFinishedCB();
    void closeClickedCB();

    WeakRef<ScreenBase> mParentScreen;
    bool mQuestPurchased = false;
};

} // namespace runevale
