#pragma once

#include "engine/controls/ToggleButton.h"
#include "game/StageStarType.h"
#include "game/ui/widgets/HintCallout.h"

namespace runevale {

class DefStage;

/// The tab of one star in the stage details. While that star is locked, a tap says why instead of selecting it.
class CmpStageDetailsTabButton : public ToggleButton {
public:
    CmpStageDetailsTabButton(const DefStage& stageDef, StageStarType starType);

    void setStageDef(const DefStage& stageDef);

protected:
    void draw() override;
    void onDispose() override { mHint.close(); }

private:
    bool isLocked() const;
    Texture* picture() const;
    void tappedCB(Event& event);

    const DefStage* mStageDef;
    StageStarType mStarType;
    Ref<Image> mStar;
    HintCallout mHint;
};

} // namespace runevale
