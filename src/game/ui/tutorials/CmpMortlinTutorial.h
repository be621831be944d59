#pragma once

#include "engine/controls/Callout.h"
#include "game/ui/tutorials/CmpTutorialBase.h"
#include "game/ui/tutorials/MortlinTutorialType.h"

namespace runevale {

/// A hint from the hero, who stands beside it. `ModalDialogManager` shows it.
class CmpMortlinTutorial : public CmpTutorialBase {
public:
    static constexpr int COMPONENT_WIDTH = 300;

    CmpMortlinTutorial(MortlinTutorialType type, Callback<> onCloseCB);

    MortlinTutorialType type() const { return static_cast<MortlinTutorialType>(tutorialId()); }
    /// The hero stands on the left, unless the arrow could then not reach a target so near the stage's left edge, or
    /// he would stand on the battle's own hero in sight. Call it before the hint is shown at `target` with `options`,
    /// which then pass through `calloutOptions`.
    void standClearOf(const DisplayObject* target, const CalloutOptions& options);
    /// Room on the stage for the hero, who stands out of the callout on his side, and where he stands.
    CalloutOptions calloutOptions(CalloutOptions options) const;

protected:
    void initialize() override;

private:
    void standClearOfTheFighter(const Rect& target, const Rect& fighter, CalloutOptions options);
    /// Turns him round where on his own side his head would lie over a text and on the other it would not.
    void standClearOfTexts(const Rect& target, const CalloutOptions& options);
    /// Turns him round to the frame's right, where the frame keeps `leftRoom` on the stage's left as far as its arrow
    /// still reaches the target, and steps him down off the gem count.
    void standOnTheRight(const Rect& target, const CalloutOptions& options, double leftRoom);
    /// Where he stands on the stage beside the hint at `target`.
    Rect heroArea(const Rect& target, const CalloutOptions& options) const;
    CalloutMargins calloutMargins() const;
    /// Where the hero stands beside the hint's frame, from its top left corner.
    Rect heroOverhang() const;

    bool mHeroOnRight = false;
    /// Where the hint keeps clear of the battle's hero, the room it leaves on the stage's left.
    double mLeftRoom = 0;
    /// How far he stands lower than centred beside the hint, to keep clear of the top strip.
    double mHeroDrop = 0;
};

} // namespace runevale
