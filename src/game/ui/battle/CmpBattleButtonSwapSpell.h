#pragma once

#include "Common.h"
#include "engine/controls/Control.h"

namespace runevale {

class DefSpell;

/// The button that casts the equipped spell. It follows the controls in turn-based battles, and its cooldown alone in
/// real time. Without a spell it stays disabled.
class CmpBattleButtonSwapSpell : public Control {
public:
    static constexpr int NO_SPELL = -1;

    explicit CmpBattleButtonSwapSpell(int spellDefId);

    void enableControls(bool enable);
    void update(double elapsed);
    /// Does nothing while the button is disabled.
    void useSpell();
    /// The button shows the control's state.
    void setEnabled(bool enabled) override;

private:
    void showCooldown();

    const DefSpell* mSpellDef = nullptr;
    bool mRealTime;
    double mCooldownTimeS = 0;
    double mCooldownRemainingS = 0;
    Ref<Button> mSpellButton;
    Ref<Image> mCooldownOverlay;
};

} // namespace runevale
