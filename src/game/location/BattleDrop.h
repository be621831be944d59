#pragma once

#include "Common.h"
#include "engine/display/MultiAnimationClip.h"
#include "game/location/BattleDropType.h"

namespace runevale {

class DefBattleDrop;
class SceneGame;

/// A coin, potion or status effect that is thrown up, bounces on the ground and waits there for the hero.
class BattleDrop : public MultiAnimationClip {
public:
    /// What threw it, which decides how widely it flies and whose gems it counts as.
    enum class Source { EnemyDeath, EnemyHit, GemSack };

    /// It is on the strip.
    bool IsActive = false;

    explicit BattleDrop(SceneGame* gameScene);

    /// Throws it from `start`; `value` is a coin's worth.
    void reset(BattleDropType type, Point start, int value, Source source);
    void update(double elapsed);
    void giveReward();
    void hide();

    int value() const { return mValue; }

private:
    void throwUp();
    void giveGems();

    SceneGame* mGameScene;
    const DefBattleDrop* mBattleDropDef = nullptr;
    int mValue = 0;
    Source mSource = Source::EnemyDeath;
    int mGroundY = 0;
    Point mVelocity;
    bool mUpdatePhysics = false;
};

} // namespace runevale
