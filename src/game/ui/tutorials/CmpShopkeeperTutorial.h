#pragma once

#include "game/ui/tutorials/CmpTutorialBase.h"
#include "game/ui/tutorials/ShopkeeperTutorialType.h"

namespace runevale {

/// The shopkeeper's word on a tab of the shop.
class CmpShopkeeperTutorial : public CmpTutorialBase {
public:
    static constexpr int COMPONENT_WIDTH = 280;

    CmpShopkeeperTutorial(ShopkeeperTutorialType type, Callback<> onCloseCB);

protected:
    void initialize() override;
};

} // namespace runevale
