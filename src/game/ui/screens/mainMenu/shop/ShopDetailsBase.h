#pragma once

#include "Common.h"
#include "engine/controls/Control.h"
#include "game/ui/screens/mainMenu/shop/items/ShopItem.h"

namespace runevale {

/// The panel under a tab's grid: the selected item's name and description, and the button that buys it. It needs an
/// item before it is first drawn.
class ShopDetailsBase : public Control {
public:
    static constexpr int PANEL_WIDTH = 428;
    static constexpr int PANEL_HEIGHT = 65;
    static constexpr int BUTTON_WIDTH = 110;
    static constexpr int BUTTON_HEIGHT = 44;
    /// The height of each of two buttons that share the column.
    static constexpr int CUSTOM_BUTTON_HEIGHT = 28;
    static constexpr int SIDE_GAP = 6;
    static constexpr int VERTICAL_GAP = 3;
    static constexpr int BUTTON_SIDE_GAP = 6;

    using ItemCallback = Callback<void(ShopItem&)>;

    /// The sold-out text stands in the button's place when nothing more can be bought; an empty token for none.
    ShopDetailsBase(ItemCallback purchasedCB, std::string_view soldOutToken);

    void setItem(ShopItem* item);

protected:
    /// The places in the column at the right: a tall button alone, or two low ones.
    enum class ButtonPlace { Middle, Top, Bottom };

    void initialize() override;
    void draw() override;
    virtual void onPurchaseClickedCB();

    ShopItem& item() const { return *mItem; }
    Ref<Button> addButton(std::string_view styleName, std::string_view labelToken,
                          const Callback<void(Event&)>& onPressed);
    static void placeButton(Button& button, ButtonPlace place);
    static void centerInColumn(DisplayObject& object, double y);
    /// Returns whether the item could be bought.
    bool purchase();
    /// Asks whether to pay for that level of the item, and calls `onConfirmed` while the question still shows.
    void confirmLevel(std::string_view questionToken, int level, const Callback<>& onConfirmed);

    Ref<Button> mPurchaseButton;

private:
    ItemCallback mPurchasedCB;
    std::string mSoldOutText;
    Ref<ShopItem> mItem;
    Ref<Label> mTitleLabel;
    Ref<Label> mDescriptionLabel;
    Ref<Label> mSoldOutLabel;
};

} // namespace runevale
