#pragma once

#include "game/location/BattleDrop.h"

#include <vector>

namespace runevale {

class GameLocation;

/// Spills drops from the current obstacle, moves them with the ground and hands out each one that reaches the hero.
/// Its drops are a ring built once; when it comes round to one still on the strip, that one is thrown anew.
class BattleDropMgr : public Object {
public:
    static constexpr std::size_t POOL_SIZE = 80;

    BattleDropMgr(SceneGame* gameScene, Sprite* renderLayer);

    void init(GameLocation* location) { mLocation = location; }
    void update(double elapsed);
    int numActiveDrops() const { return static_cast<int>(mBattleDrops.size()); }

    /// What a dead enemy leaves. For `GEMS`, `value` gems in as many coins as it takes.
    void createNewDrop(BattleDropType type, int value = 0);
    void createNewGemDropsFromHittingEnemy(int value = 0) { spillGems(value, BattleDrop::Source::EnemyHit); }
    void createNewGemDropsFromGemSack(int value = 0) { spillGems(value, BattleDrop::Source::GemSack); }

private:
    void spillGems(int amount, BattleDrop::Source source);
    void startDrop(BattleDropType type, Point start, int value, BattleDrop::Source source);
    void collect(std::size_t index);
    void onDispose() override;

    Ref<Sprite> mRenderLayer;
    GameLocation* mLocation = nullptr;
    std::vector<Ref<BattleDrop>> mBattleDropsPool;
    std::size_t mDropPoolNextIndex = 0;
    /// Those on the strip, in no order.
    std::vector<BattleDrop*> mBattleDrops;
};

} // namespace runevale
