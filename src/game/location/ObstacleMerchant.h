#pragma once

#include "game/location/ObstacleBase.h"

namespace runevale {

/// The travelling merchant, who greets the hero and vanishes once his wares are closed.
class ObstacleMerchant : public ObstacleBase {
public:
    explicit ObstacleMerchant(SceneGame* gameScene);

    void resetMerchant();

    StateType startTurn() override;
    bool dead() const override { return false; }
    void hide() override;

private:
    void closeCallout();
    void onDispose() override;

    Ref<Callout> mDialogueCallout;
    Ref<Sprite> mCalloutAnchor;
};

} // namespace runevale
