#pragma once

#include "Common.h"
#include "engine/display/Sprite.h"
#include "game/ui/screens/mainMenu/shop/items/ShopItem.h"

namespace runevale {

class ProgressBarHorizontal;

/// One item in a tab's grid: its picture, its price or status, a can-afford marker and a NEW label. A tap sends
/// `Event::TRIGGERED`. It shows the slot's state from its first `update` on, and has the size of its face whatever
/// hangs outside it.
class CmpStoreItemIconBase : public Sprite {
public:
    static Size itemSize();

    /// A background lies under the item's picture, at the same corner.
    explicit CmpStoreItemIconBase(ShopItem* item, Texture* background = nullptr);

    ShopItem& item() const { return *mItem; }
    virtual void update();

    Rect transformedBounds(const Matrix& matrix) const override;

protected:
    static constexpr Point CARD_CORNER{7, 4};

    /// Between the picture and the price.
    Ref<ProgressBarHorizontal> addBar(int maxAmount);
    Ref<Image> addEquippedMark();
    void updateNewLabel();

private:
    void faceTriggeredCB(Event& event);
    void positionCostComponents();

    Ref<ShopItem> mItem;
    Ref<Image> mCanAffordMarker;
    Ref<Image> mGem;
    Ref<TextSprite> mCostText;
    Ref<TextSprite> mNewLabel;
};

} // namespace runevale
