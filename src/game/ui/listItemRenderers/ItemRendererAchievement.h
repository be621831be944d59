#pragma once

#include "Common.h"
#include "engine/controls/ItemRenderer.h"

namespace runevale {

class DefAchievement;
class ProgressBarHorizontal;

/// A row of the achievements screen: medal, name, goal and the progress of the slot in play.
class ItemRendererAchievement : public ItemRenderer<const DefAchievement*> {
public:
    static constexpr int SIDE_GAP = 25;
    static constexpr int PROGRESS_BAR_WIDTH = 105;

protected:
    void initialize() override;
    void draw() override;

private:
    void commitData();
    void layOut();

    Ref<NineSliceImage> mBgImage;
    Ref<Image> mIcon;
    Ref<Label> mTitleLabel;
    Ref<Label> mItemDescriptionLabel;
    Ref<ProgressBarHorizontal> mProgressBar;
};

} // namespace runevale
