#pragma once

#include "game/location/ObstacleBase.h"

namespace runevale {

/// The sack that closes a stage. It takes a single word, and spills more gems the heavier that word's letters are.
class ObstacleGemSack : public ObstacleBase {
public:
    /// The upgrade that makes the sack look bigger.
    static constexpr int UPGRADE_DEF_ID = 5;

    explicit ObstacleGemSack(SceneGame* gameScene);

    void resetGemSack();

    bool move(double elapsed) override;
    bool dead() const override { return false; }
    StateType startTurn() override;
    int wordPlayed(double effectAmount, bool isCritical = false) override;
    int wordsRemaining() const { return mWordsRemaining; }

private:
    int calculateMaxGems() const;
    void spillGems();
    void finishStoryStage();
    void finishRound();

    bool mStartTurnCalled = false;
    int mMaxGemsPerHit = 0;
    int mWordsRemaining = 0;
};

} // namespace runevale
