#pragma once

#include "game/GameStatType.h"
#include "game/StageStarType.h"
#include "game/StageType.h"
#include "game/defs/DefBase.h"
#include "game/defs/DefEnemySkill.h"
#include "game/location/ObstacleTimelineData.h"
#include "game/tiles/TileType.h"

#include <optional>
#include <set>

namespace runevale {

struct DataStage;

/// One stage of the story: its place on the map, its stars, what it unlocks and the rules of its challenge.
class DefStage : public DefBase {
public:
    int DefId = 0;
    int StoryDifficultyDefId = 0;
    int StageNumber = 0;
    int StageNumberForDisplayOnMap = 0;
    /// Above 0 for a side stage.
    int OptionalStageNumber = 0;
    bool AutoUnlock = false;
    std::string StagesUnlocked;
    int NextStageDefId = 0;
    int LocationId = 0;
    std::string TimelineString;
    int Star1Gems = 0;
    int Star2Gems = 0;
    int Star3Gems = 0;
    int Star4Gems = 0;
    int TimeLimitS = 0;
    int PosX = 0;
    int PosY = 0;
    int ComicId = 0;
    std::string SpecialUnlocks;
    std::string ChallengeGameStatName;
    int ChallengeAllowedValue = 0;
    int ChallengeAllowedValueExpert = 0;
    double ChallengeEnemyDamageMultiplier = 0;
    double ChallengeEnemyHealthMultiplier = 0;
    bool ChallengeDisableSwapping = false;
    bool ChallengeDisableConsumables = false;
    int ChallengeMinWordLength = 0;
    int ChallengeMaxWordLength = 0;
    /// Letters and ranges, such as "Q, A-C".
    std::string ChallengeBannedLetters;
    EnemySkillType ChallengeSkillTypeDefId = EnemySkillType::NONE;
    int ChallengeSkillValue1 = 0;
    int ChallengeSkillValue2 = 0;
    int ChallengeSkillValue3 = 0;
    int ChallengeSkillWeightedChance = 0;
    int ChallengeSkillCooldown = 0;
    int PlatinumStarEnemyLevel = 0;
    int PlatinumStarEnemyLevelExpert = 0;

    static const FieldTable<DefStage>& fields();

    // Run once, as the game data loads.
    void setGameStat();
    void parseTimeline();
    void parseStagesUnlocked();
    void parseBannedLetters();

    /// The statistic that the challenge limits, if it limits one.
    std::optional<GameStatType> gameStat() const { return mGameStat; }
    StageType stageType() const { return mStageType; }
    const ObstacleTimelineData& timelineData() const { return mTimelineData; }
    const std::vector<int>& stageDefIdsUnlocked() const { return mStageDefIdsUnlocked; }
    const std::set<TileType>& bannedLetterIndexes() const { return mBannedLettersAsIndexes; }
    /// The skill that every enemy gains at the challenge star, if there is one. The caller owns it.
    std::optional<DefEnemySkill> challengeSkill() const;

    int challengeAllowedValue() const;
    int platinumStarEnemyLevel() const;
    double enemyDamageMultiplier() const;
    double enemyHealthMultiplier() const;
    /// With the bonus of the battle's hero.
    int actualTimeLimitS() const;
    /// Null when the stage leads nowhere.
    const DefStage* nextStageDef() const;
    DataStage& stageData() const;
    /// 0 once the star has been earned.
    int getGemsRewarded(StageStarType starType) const;

    std::string stageName() const;
    std::string progressText() const;
    /// One "\n- rule" for each rule of the challenge.
    std::string challengeDetails() const;
    std::string platinumDesc() const;

private:
    void banLetterRange(const std::string& piece);
    TileType bannedLetterAt(const std::string& piece, std::size_t position) const;
    std::string bannedLettersText() const;

    std::optional<GameStatType> mGameStat;
    ObstacleTimelineData mTimelineData;
    std::vector<int> mStageDefIdsUnlocked;
    StageType mStageType = StageType::NORMAL;
    std::vector<std::string> mBannedLettersAsStrings;
    std::set<TileType> mBannedLettersAsIndexes;
};

} // namespace runevale
