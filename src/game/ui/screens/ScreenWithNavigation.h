#pragma once

#include "game/ui/screens/ScreenBase.h"

#include <vector>

namespace runevale {

class CmpNavigationButton;
class DefStoryDifficulty;
class PopupBase;
enum class MortlinTutorialType : int;

/// A screen whose header leads to the quest list and, once it has opened, to the shop.
class ScreenWithNavigation : public ScreenBase {
public:
    static constexpr int NAV_BUTTON_BORDER_GAP = 5;
    static constexpr int NAV_BUTTON_GAP = 5;

    /// Points a tutorial at the STORE button, if there is one, and returns whether it shows.
    bool showStoreTutorial(MortlinTutorialType tutorial);

protected:
    void initialize() override;

    /// Whose quests the QUESTS button lists.
    virtual const DefStoryDifficulty& storyDifficulty() const = 0;
    /// Runs as the quest list or the shop closes.
    virtual void onShopPopupClosedCB();
    virtual void onPopupOpening();

    /// Adds a button right of the last one.
    Ref<CmpNavigationButton> addNavigationButton(Callback<void(Event&)> clickCB, std::string_view text,
                                                 bool isNew = false, bool canAfford = false);
    void pauseNavButtons(bool paused);
    /// Closes up the row after the back button has been hidden.
    void layOutNavButtons();

    Ref<CmpNavigationButton> mQuestsButton;
    /// Null while the shop is locked.
    Ref<CmpNavigationButton> mStoreButton;

private:
    void questsButtonClickedCB();
    void storeButtonClickedCB();
    void showPopup(PopupBase* popup, bool hideThisScreen);

    std::vector<Ref<CmpNavigationButton>> mNavButtons;
};

} // namespace runevale
