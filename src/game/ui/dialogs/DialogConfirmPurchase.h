#pragma once

#include "game/ui/dialogs/DialogBase.h"

namespace runevale {

/// Asks whether to pay a price in gems; YES is enabled only if the slot holds them. The opener does the spending, in a
/// callback that runs while the dialog still shows.
class DialogConfirmPurchase : public DialogBase {
public:
    using CloseCallback = Callback<void(bool confirmed, int cost)>;

    DialogConfirmPurchase(CloseCallback closeCB, std::string message, int cost);

protected:
    void initialize() override;
    void draw() override;

private:
    void answer(bool confirmed);

    CloseCallback mCloseCB;
    std::string mMessage;
    int mCost;
    Ref<Button> mYesButton;
};

} // namespace runevale
