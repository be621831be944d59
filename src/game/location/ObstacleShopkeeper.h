#pragma once

#include "game/location/ObstacleBase.h"
#include "game/location/ShopkeeperType.h"

namespace runevale {

/// Waits at the end of a stage that opens a store, and introduces it. Acknowledging that finishes the stage.
class ObstacleShopkeeper : public ObstacleBase {
public:
    explicit ObstacleShopkeeper(SceneGame* gameScene);

    void resetShopkeeper(ShopkeeperType shopkeeperType);

    StateType startTurn() override;
    bool dead() const override { return false; }
    void hide() override;

private:
    void showCallout();
    void okayClickedCB();
    void onDispose() override;

    ShopkeeperType mShopkeeperType = ShopkeeperType::NONE;
    Ref<Callout> mDialogueCallout;
};

} // namespace runevale
