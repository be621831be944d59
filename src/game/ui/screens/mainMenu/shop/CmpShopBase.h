#pragma once

#include "Common.h"
#include "engine/controls/Control.h"
#include "game/ui/tutorials/ShopkeeperTutorialType.h"

#include <algorithm>
#include <string>
#include <vector>

namespace runevale {

class CmpStoreItemIconBase;
class ShopDetailsBase;
class ShopItem;

/// One tab of the shop: a grid of icons that scrolls beyond two rows, and the details of the selected one. It builds
/// them when it is first shown, from what the slot has opened by then.
class CmpShopBase : public Control {
public:
    static constexpr int EDGE_GAP_HORIZONTAL = 18;
    static constexpr int EDGE_GAP_VERTICAL = 18;
    static constexpr int ICONS_AREA_HEIGHT = 160;

    /// A gain is a negative spend.
    using PurchaseCallback = Callback<void(int gemsSpent)>;

    /// What sets one tab apart from the others.
    struct Setup {
        std::string ShopkeeperTextureName;
        ShopkeeperTutorialType TutorialType;
        int NumColumns = 4;
        /// One of `PremiumItemTypeName`; empty for a tab that sells for gems.
        std::string PremiumItemType;
        /// Whether the offer of gems for a video comes first, while there is an advert service.
        bool OffersFreeGems = true;
    };

    const std::string& shopKeeperTextureName() const { return mSetup.ShopkeeperTextureName; }
    ShopkeeperTutorialType shopkeeperTutorialType() const { return mSetup.TutorialType; }
    const std::string& premiumItemType() const { return mSetup.PremiumItemType; }
    bool isPremiumItemType() const { return !premiumItemType().empty(); }

    /// The tab has become the active one, and starts on its first icon.
    virtual void onShopOpened();
    /// The player has left it, which clears the NEW flags of all its items.
    void onShopClosed();
    void updateAfterPurchase(int gemsSpent);
    /// Without a sound.
    void selectIcon(int defId);

protected:
    CmpShopBase(Setup setup, PurchaseCallback onPurchaseCB);

    void initialize() override;

    /// Calls `addIcon` for each item, in the order of the grid.
    virtual void addIcons() = 0;
    virtual Ref<ShopDetailsBase> createDetails() = 0;
    virtual void clearNewFlags() = 0;
    virtual void onIconClickedCB(CmpStoreItemIconBase& icon);
    virtual void buy(ShopItem& item);

    /// For the details panel's main button.
    void onPurchasedCB(ShopItem& item);
    void addIcon(CmpStoreItemIconBase* icon);
    /// Brings the icons and the details in line with the slot.
    void updateItems();
    /// Null in a tab with nothing on offer.
    ShopItem* selectedItem() const;

    /// The records of a table that `isListed` accepts, by rising `order`.
    template <class Table, class Def, class Predicate>
    static std::vector<const Def*> listDefs(const Table& table, int Def::*order, Predicate isListed) {
        std::vector<const Def*> defs;
        for (const auto& [id, def] : table)
            if (isListed(def))
                defs.push_back(&def);
        std::ranges::stable_sort(defs, {}, order);
        return defs;
    }

private:
    void arrangeGrid();
    void createScrollingGrid(const Rect& area);
    void changeSelectedIcon(CmpStoreItemIconBase& icon);
    void scrollIntoView(const CmpStoreItemIconBase& icon);
    void watchVideo();

    Setup mSetup;
    PurchaseCallback mOnPurchaseCB;
    std::vector<Ref<CmpStoreItemIconBase>> mIcons;
    Ref<CmpStoreItemIconBase> mSelectedIcon;
    Ref<MultiAnimationClip> mHighlight;
    Ref<ScrollContainer> mScrollContainer;
    Ref<ShopDetailsBase> mDetails;
};

} // namespace runevale
