#pragma once

#include "Common.h"
#include "SupporterInfo.h"
#include "engine/controls/ItemRenderer.h"

namespace runevale {

/// A row of the supporters screen. Its handle and its site are links.
class ItemRendererSupporter : public ItemRenderer<SupporterInfo> {
public:
    static constexpr int TOP_GAP = 22;
    static constexpr int SIDE_GAP = 25;

protected:
    void initialize() override;
    void draw() override;

private:
    Ref<Label> addLink(Callback<> open);
    void commitData();
    void layOut();
    std::string twitterUrl() const;

    Ref<NineSliceImage> mBgImage;
    Ref<Label> mNameLabel;
    Ref<Label> mDescriptionLabel;
    Ref<Label> mAmountLabel;
    Ref<Label> mHandleLabel;
    Ref<Label> mSiteLabel;
};

} // namespace runevale
