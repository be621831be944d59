#pragma once

#include "Common.h"
#include "framework/ui/popups/PopupBase.h"
#include "game/ui/popups/PopupDataShop.h"

#include <vector>

namespace runevale {

class CmpShopBase;
class MortlinShopkeeperRig;
enum class ShopType : int;

/// The shop: a tab for each store that the slot has opened, the gem counter, and the keeper of the active store or the
/// hero. Purchases change the slot at once, and closing the shop saves them.
class PopupShop : public PopupBase {
public:
    static constexpr int BG_WIDTH = 464;
    static constexpr int BG_HEIGHT = 270;
    /// The band above the frame, which holds the tab bar.
    static constexpr int CONTENT_OFFSET_Y = 34;

    explicit PopupShop(std::shared_ptr<PopupDataShop> popupData);

    /// A gain is a negative spend.
    void onPurchaseCB(int gemsSpent);
    /// Counts from the total before that change to the slot's present one.
    void updateGems(int gemsDelta = 0);

protected:
    void initialize() override;
    void onDispose() override;
    Button* closeButton() const override { return mCloseButton.get(); }

private:
    void addTabs();
    void addTab(ShopType type, CmpShopBase* tab);
    /// Returns its bottom edge.
    double addGemCounter();
    void addShopkeeper(double y);
    void showSelectedTab();
    void showShopkeeperTutorial();
    void showGems(double gems);

    void tabChangedCB();
    void tutorialClosedCB();
    void closeClickedCB();

    std::vector<Ref<CmpShopBase>> mShops;
    Ref<CmpShopBase> mActiveShop;
    Ref<TabBar> mTabBar;
    Ref<Image> mSelectedTabArrow;
    Ref<Label> mGemsLabel;
    Owner mGemCounterOwner;
    Ref<Image> mShopkeeper;
    Ref<MortlinShopkeeperRig> mHero;
    Ref<Callout> mTutorialCallout;
    Ref<Button> mCloseButton;
};

} // namespace runevale
