#pragma once

#include "engine/controls/Callout.h"
#include "game/ui/tutorials/CmpTutorialBase.h"
#include "game/ui/tutorials/HintHero.h"
#include "game/ui/tutorials/MortlinTutorialType.h"

#include <optional>
#include <vector>

namespace runevale {

/// A hint from the hero, who stands beside it. `ModalDialogManager` shows it.
class CmpMortlinTutorial : public CmpTutorialBase, public CalloutContent {
public:
    static constexpr int COMPONENT_WIDTH = 300;

    CmpMortlinTutorial(MortlinTutorialType type, Callback<> onCloseCB);

    MortlinTutorialType type() const { return static_cast<MortlinTutorialType>(tutorialId()); }
    /// The hero stands on the left, unless the arrow could then not reach a target so near the stage's left edge, or
    /// he would stand on the battle's own hero in sight; or unless there he would stand on the target or the hint's
    /// arrow, or on a text, and turned round on the right less so. Returns the room on the stage that the callout
    /// then keeps for him, and where he stands.
    CalloutOptions standBeside(const Rect& target, const CalloutOptions& options,
                               const std::vector<Rect>& textsOnStage) override;
    /// The hero as he stands beside the content.
    HintHero hero() const;

protected:
    void initialize() override;

private:
    /// What is wrong with where he stands beside the hint, the worst first.
    struct Flaws {
        bool onTarget = false;
        /// On the battle's own hero in sight.
        bool onFighter = false;
        int textsUnderHead = 0;
        int textsUnderBody = 0;

        auto operator<=>(const Flaws&) const = default;
    };

    /// `texts` are the texts in sight on the stage, in this and the steps below.
    void chooseSide(const Rect& target, const CalloutOptions& options, const std::vector<Rect>& texts);
    CalloutOptions calloutOptions(CalloutOptions options) const;
    Flaws flaws(const Rect& target, const CalloutOptions& options, const std::vector<Rect>& texts,
                const std::optional<Rect>& fighter) const;
    /// Turns him round to the frame's right, where the frame keeps `leftRoom` on the stage's left as far as its arrow
    /// still reaches the target, and steps him down off the gem count.
    void standOnTheRight(const Rect& target, const CalloutOptions& options, const std::vector<Rect>& texts,
                         double leftRoom);
    void standOnTheLeft();
    /// Where the hint stands on the stage when it points at `target`.
    CalloutPlacement placement(const Rect& target, const CalloutOptions& options, const std::vector<Rect>& texts) const;
    /// His head or his body, on the stage beside the hint at `placement`.
    Rect onStage(const Rect& part, const CalloutPlacement& placement) const;
    CalloutMargins calloutMargins() const;

    /// His picture, once built.
    Image* mPicture = nullptr;
    bool mHeroOnRight = false;
    /// Where the hint keeps clear of the battle's hero, the room it leaves on the stage's left.
    double mLeftRoom = 0;
    /// How far he stands lower than centred beside the hint, to keep clear of the top strip.
    double mHeroDrop = 0;
};

} // namespace runevale
