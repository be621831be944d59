#pragma once

#include "Common.h"
#include "engine/controls/Control.h"

#include <vector>

namespace runevale {

class DefStage;

/// A strip of icons for what a stage holds, in order. Until the stage has been finished it tells only how many.
class CmpStageTimelinePreview : public Control {
public:
    static constexpr int GAP = 5;

    CmpStageTimelinePreview(int totalWidth, int totalHeight, const DefStage& stageDef);

    void setStageDef(const DefStage& stageDef);

private:
    void placeIcons(std::size_t count);

    /// Grows to the longest timeline shown; the spare ones are hidden.
    std::vector<Ref<Image>> mIcons;
};

} // namespace runevale
