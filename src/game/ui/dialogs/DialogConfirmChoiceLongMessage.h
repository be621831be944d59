#pragma once

#include "game/ui/dialogs/DialogBase.h"

namespace runevale {

/// A yes or not-now question with a long text. The answer's callback runs while the dialog still shows.
class DialogConfirmChoiceLongMessage : public DialogBase {
public:
    DialogConfirmChoiceLongMessage(PressCallback yesClickedCB, std::string message, PressCallback noClickedCB = {});

protected:
    void initialize() override;

private:
    static void answer(const PressCallback& callback, Event& event);

    std::string mMessage;
    PressCallback mYesClickedCB;
    PressCallback mNoClickedCB;
};

} // namespace runevale
