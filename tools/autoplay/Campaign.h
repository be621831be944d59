#pragma once

#include "tools/autoplay/Fighter.h"

namespace runevale {

class DefStage;

/// One playthrough in one save slot, from the title screen: chooses the battles and keeps their record.
class Campaign {
public:
    Campaign(Hands& game, Fighter& fighter) : mGame(game), mFighter(fighter) {}

    /// An expert plays in the second slot.
    void begin(bool expert);
    /// After each defeat it plays one other battle for gems. Returns false when a stage proves too hard.
    bool playMainRoad(int maxStages);
    /// Returns whether it has earned them all.
    bool collectStars();
    /// Replays stages for as long as quests or achievements are open, up to a limit.
    void pursueGoals();
    void returnToTitle();

    void printStages() const;
    void printGoals() const;

private:
    struct StageRecord {
        std::array<int, 4> tries{};
        /// The battles between the first try and the first win, those on other stages included.
        int extraBattles = 0;
        BattleReport firstWin;
        int gemsEarnedByThen = 0;
        /// The level of the weapon in hand, and the levels bought for all weapons.
        int weaponLevel = 0;
        int weaponLevelsBought = 0;
    };

    /// From the map to the map. Returns whether the stage has the star afterwards.
    bool play(const DefStage& stage, StageStarType star);
    void scrollTo(const std::string& stageButton);
    void playForGems();

    Hands& mGame;
    Fighter& mFighter;
    std::map<int, StageRecord> mRecords;
    int mBattles = 0;
};

} // namespace runevale
