#pragma once

#include "game/ui/screens/mainMenu/play/CmpModePanelBase.h"

namespace runevale {

class GameSave;
class ScreenBase;
struct PersonalBests;

/// The page of a mode that is unlocked with gems, and then shows the slot's personal bests.
class CmpPaidModePanel : public CmpModePanelBase {
protected:
    struct Mode {
        const char* preview;
        const char* titleToken;
        const char* confirmToken;
        int cost;
        bool isUnlocked;
        const PersonalBests* bests;
        /// Returns the gems taken.
        int (GameSave::*purchase)();
    };

    CmpPaidModePanel(const Mode& mode, Callback<void(Event&)> onClickCB, ScreenBase* parentScreen);

private:
    void addBests();
    void onPurchaseClickedCB();
    void onConfirmDialogCloseCB(bool purchased, int cost);

    Mode mMode;
    WeakRef<ScreenBase> mParentScreen;
    Ref<Button> mUnlockButton;
};

class CmpEndlessMode : public CmpPaidModePanel {
public:
    CmpEndlessMode(Callback<void(Event&)> onClickCB, ScreenBase* parentScreen);
};

class CmpArenaMode : public CmpPaidModePanel {
public:
    CmpArenaMode(Callback<void(Event&)> onClickCB, ScreenBase* parentScreen);
};

} // namespace runevale
