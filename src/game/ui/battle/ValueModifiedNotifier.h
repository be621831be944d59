#pragma once

#include "Common.h"
#include "engine/controls/Control.h"
#include "game/ui/battle/ValueModifiedNotifierType.h"

namespace runevale {

/// One number or text that floats over the strip: damage flies in an arc, everything else rises and fades.
class ValueModifiedNotifier : public Control {
public:
    ValueModifiedNotifierType NotifierType = ValueModifiedNotifierType::NONE;

    explicit ValueModifiedNotifier(Juggler& battleJuggler);

    void setModifyHpPlayer(double hpChange);
    void setModifyHpEnemy(double hpChange);
    void setHealPlayer(double hpChange);
    void setHealEnemy(double hpChange);
    void setDodged();
    void setCritical();
    void setGems(int gems);

    void startPhysics();
    /// Moves it along its arc, and returns whether its life is over.
    bool update(double elapsed);
    void animate(double startX, double startY);
    /// Ends its rise or fade, and takes it off the screen.
    void park();

private:
    void setModifyHp(ValueModifiedNotifierType type, double hpChange);
    void setContent(ValueModifiedNotifierType type, std::string_view text, const TextFormat& format,
                    bool withGem = false);

    Juggler& mBattleJuggler;
    Ref<Image> mGemIcon;
    Ref<Label> mValueLabel;
    double mTimeRemainingS = 0;
    Point mVelocity;
    bool mFading = false;
};

} // namespace runevale
