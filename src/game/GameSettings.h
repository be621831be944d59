#pragma once

#include "Common.h"
#include "game/GameModeType.h"
#include "game/GameStatType.h"
#include "game/StageStarType.h"
#include "game/location/ShopkeeperType.h"

namespace runevale {

class DefStage;

/// The rules of the battle being played, set up by the menus, and the results that its end fills in.
class GameSettings {
public:
    GameModeType GameMode = GameModeType::NONE;
    int Difficulty = -1;
    /// Null outside the story.
    const DefStage* StageDef = nullptr;
    StageStarType StarType = StageStarType::NONE;
    int LocationId = 0;

    bool AllowSpells = false;
    bool AllowTreasureChests = false;
    bool AllowMerchants = false;
    bool AllowGemSacks = false;
    bool AllowConsumables = false;
    bool AllowFloorProgression = false;
    bool GiveFloorClearTimeBonus = false;
    bool GiveLetterTimeBonus = false;
    bool HasQuests = false;
    bool HasScoring = false;
    /// Enemies attack on timers instead of taking turns.
    bool RealTime = false;
    /// The stage ends at a shopkeeper instead of a gem sack.
    bool HasShopkeeper = false;
    ShopkeeperType StageShopkeeperType = ShopkeeperType::NONE;

    // This attempt.
    int StageChallengeRemainingValue = 0;
    bool ChallengeRestrictedValueExceeded = false;
    bool FinishedStage = false;
    /// This attempt won a star that the stage did not have before.
    bool StarJustEarned = false;
    int StoryGemsEarnedFromStar = 0;
    int GemsEarnedFromTreasure = 0;
    int Score = 0;
    bool NewHighScore = false;
    bool NewBestTime = false;
    bool ExpertModeJustUnlocked = false;

    void reset() { *this = {}; }
    void setStoryMode(const DefStage& stageDef, StageStarType starType);
    void setEndlessMode(bool allowFloorProgression);
    void setArenaMode();
    /// Prepares one attempt, the first included.
    void resetOnRetry();
    /// Counts a change of a statistic against the challenge's allowance.
    void updateStoryChallengeProgress(GameStatType gameStatType, int delta);

    /// The stage, if this battle is for the given star of one; else null.
    const DefStage* stageAtStar(StageStarType star) const { return StarType == star ? StageDef : nullptr; }

private:
    void setMode(GameModeType mode, int difficulty, int locationId);
    void refillChallengeAllowance();
    void updateAllowConsumables();
    void updateShopkeeper();
};

} // namespace runevale
