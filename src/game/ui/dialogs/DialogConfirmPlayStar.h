#pragma once

#include "game/StageStarType.h"
#include "game/ui/dialogs/DialogBase.h"

namespace runevale {

/// Describes a star of the stage just played and asks whether to play for it. Unlike the other questions it closes
/// before it calls back, so that the answer may start a battle.
class DialogConfirmPlayStar : public DialogBase {
public:
    using AnswerCallback = Callback<void(Event&, StageStarType)>;

    DialogConfirmPlayStar(AnswerCallback noClickedCB, AnswerCallback yesClickedCB, StageStarType starType);

protected:
    void initialize() override;

private:
    /// `callback` is a copy because both stored ones are dropped before it runs.
    void answer(AnswerCallback callback, Event& event);

    AnswerCallback mNoClickedCB;
    AnswerCallback mYesClickedCB;
    StageStarType mStarType;
};

} // namespace runevale
