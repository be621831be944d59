#pragma once

#include "Common.h"
#include "engine/controls/ToggleButton.h"
#include "game/ui/screens/mainMenu/shop/ShopType.h"

namespace runevale {

class CmpPlatedLabel;

/// The button of one tab: its picture, and badges for new and for affordable items that are read at every draw.
class CmpShopTabButton : public ToggleButton {
public:
    explicit CmpShopTabButton(ShopType shopType);

    /// A tab shows no text.
    void setLabel(std::string_view) override {}

protected:
    void draw() override;

private:
    ShopType mShopType;
    Ref<CmpPlatedLabel> mNewLabel;
    Ref<Image> mCanAffordMarker;
};

} // namespace runevale
