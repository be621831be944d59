#pragma once

#include "Common.h"
#include "engine/core/Callback.h"
#include "framework/ui/popups/PopupDataBase.h"
#include "game/ui/screens/ScreenBase.h"

namespace runevale {

/// The options of the shop.
class PopupDataShop : public PopupDataBase {
public:
    PopupDataShop(ScreenBase* parentScreen, Callback<> closedCB, int initialActiveShopIndex = -1)
        : ParentScreen(parentScreen), ClosedCB(std::move(closedCB)), InitialActiveShopIndex(initialActiveShopIndex) {}

    /// The screen below, whose gem counter follows the purchases.
    WeakRef<ScreenBase> ParentScreen;
    /// Runs when the close button is pressed, before the shop goes.
    Callback<> ClosedCB;
    /// Among the tabs that are open; -1 for the first.
    int InitialActiveShopIndex;
};

} // namespace runevale
