#pragma once

#include "Common.h"
#include "engine/display/Sprite.h"

namespace runevale {

/// The plain bar of the loading screens, which needs no asset.
class ProgressBar : public Sprite {
public:
    ProgressBar(int width, int height);

    /// A bar of the usual size, at the foot of the stage.
    static Ref<ProgressBar> createAtFootOfStage();

    double ratio() const;
    /// Kept within 0 to 1.
    void setRatio(double ratio);

private:
    Ref<Quad> mBar;
};

} // namespace runevale
