#pragma once

#include "game/location/ObstacleBase.h"

namespace runevale {

class DefTreasureChest;

/// The picture of a chest on the path. The guessing game and the states after it decide what becomes of it.
class ObstacleTreasureChest : public ObstacleBase {
public:
    /// The current obstacle; raises an error when that is no chest.
    static ObstacleTreasureChest& current();

    ObstacleTreasureChest(SceneGame* gameScene, const DefTreasureChest& treasureChestDef);

    void resetTreasureChest(const DefTreasureChest& treasureChestDef);
    const DefTreasureChest& treasureChestDef() const { return *mTreasureChestDef; }

    /// Each calls back once, at its last frame, unless the chest is stopped first.
    void playOpeningAnimation(Callback<> onComplete);
    void playDeathAnimation(Callback<> onComplete);

    StateType startTurn() override;
    /// Only logs: the chest stays where it is.
    void handleDeath(bool giveRewards = true, bool manualDestroy = false) override;
    void stop() override;

private:
    void animationCompleteCB();

    const DefTreasureChest* mTreasureChestDef;
    Callback<> mAnimationCompleteCB;
};

} // namespace runevale
