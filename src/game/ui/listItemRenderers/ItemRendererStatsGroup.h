#pragma once

#include "Common.h"
#include "engine/controls/ItemRenderer.h"

namespace runevale {

/// A group of statistics as texts. Line n of the headings belongs to line n of the values.
struct StatsGroupTexts {
    std::string Title;
    std::string Headings;
    std::string Values;
};

/// A row of the statistics screen: a title over a column of names and a column of values.
class ItemRendererStatsGroup : public ItemRenderer<StatsGroupTexts> {
public:
    static constexpr int VERTICAL_GAP = 25;
    static constexpr int INTERNAL_VERTICAL_GAP = 5;
    static constexpr int HORIZONTAL_GAP = 35;

protected:
    void initialize() override;
    void draw() override;

private:
    Ref<NineSliceImage> mBgImage;
    Ref<Label> mTitleLabel;
    Ref<Label> mHeadingsLabel;
    Ref<Label> mValuesLabel;
};

} // namespace runevale
