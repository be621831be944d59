#pragma once

#include "game/ui/dialogs/DialogBase.h"

namespace runevale {

/// A yes or not-now question of one line. The answer's callback runs while the dialog still shows, so it must not open
/// another.
class DialogConfirmChoice : public DialogBase {
public:
    DialogConfirmChoice(PressCallback yesClickedCB, std::string message, PressCallback noClickedCB = {});

protected:
    void initialize() override;

private:
    void yesClickedCB(Event& event);
    void noClickedCB(Event& event);

    std::string mMessage;
    PressCallback mYesClickedCB;
    PressCallback mNoClickedCB;
    Ref<FocusManager> mFocusManager;
};

} // namespace runevale
