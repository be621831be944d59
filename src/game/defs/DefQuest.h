#pragma once

#include "game/GameStatType.h"
#include "game/defs/DefBase.h"

#include <optional>

namespace runevale {

/// A goal over one statistic that pays gems.
class DefQuest : public DefBase {
public:
    int DefId = 0;
    std::string ReferenceGameStatName;
    int RequiredValue = 0;
    /// The goal must be reached within one battle.
    bool SingleGame = false;
    int RewardGems = 0;

    static const FieldTable<DefQuest>& fields();

    /// Run once, as the game data loads.
    void setGameStat();

    GameStatType gameStat() const { return mGameStat; }
    int skipQuestCost() const;
    Texture* getIconTexture() const;

    static Texture* getIconTextureStatic(GameStatType stat);
    /// The n of the picture "quest_type_n"; a few statistics have none.
    static std::optional<int> iconNumber(GameStatType stat);
    /// What a quest or an achievement asks, in words.
    static std::string describeGoal(GameStatType stat, int requiredValue, int curValue);

private:
    GameStatType mGameStat{};
};

} // namespace runevale
