#pragma once

#include "Common.h"
#include "engine/controls/PictureButton.h"
#include "game/StageStarType.h"

namespace runevale {

/// One of the stage's stars in the results, which can be pressed to play for it.
class CmpResultsStarButton : public PictureButton {
public:
    using ClickCallback = Callback<void(StageStarType)>;

    CmpResultsStarButton(ClickCallback onClickCB, StageStarType starType, Texture* picture, bool allowClicks);
};

} // namespace runevale
