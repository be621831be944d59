#pragma once

#include "Common.h"
#include "engine/controls/Control.h"
#include "game/StageStarType.h"

namespace runevale {

class DefStage;

/// What one star of a stage asks for, and the gems that it still holds.
class CmpStageStarInfo : public Control {
public:
    static constexpr int COMPONENT_WIDTH = 160;
    static constexpr int COMPONENT_HEIGHT = 105;
    static constexpr int GAP = 5;

    CmpStageStarInfo();

    /// Reads the slot's progress and the hero's bonuses as they are now.
    void show(const DefStage& stageDef, StageStarType starType);

private:
    void showReward(int gems);
    void showRequirement(const std::string& text);

    Ref<Label> mRequirement;
    Ref<Sprite> mReward;
    Ref<Label> mGemCount;
};

} // namespace runevale
