#pragma once

#include "engine/display/Sprite.h"
#include "game/StageStarType.h"
#include "game/ui/widgets/HintCallout.h"

#include <vector>

namespace runevale {

class CmpResultsStarButton;
class DefStage;

/// The row of a stage's four stars in the results. Pressing one offers to play the stage again for it.
class CmpResultsStars : public Sprite {
public:
    explicit CmpResultsStars(const DefStage& stageDef);

    /// Empties that star and lets a full one fall into its place. Call it once the row has been placed.
    void celebrate(StageStarType star, Callback<> onLandedCB);
    DisplayObject* starButton(StageStarType star) const;
    /// The first star that the player may still play the stage for, or the time-limit star once every one is earned.
    StageStarType firstStarToPlayFor() const;

protected:
    void onDispose() override { mHint.close(); }

private:
    void starLanded(StageStarType star);
    void starClickedCB(StageStarType star);
    void playStarCB(Event& event, StageStarType star);

    const DefStage& mStageDef;
    std::vector<Ref<CmpResultsStarButton>> mButtons;
    Ref<Image> mFallingStar;
    Callback<> mOnLandedCB;
    HintCallout mHint;
};

} // namespace runevale
