#pragma once

#include "framework/ui/popups/PopupDataBase.h"
#include "game/ui/popups/RewardType.h"
#include "game/ui/popups/RewardTypeCategory.h"

namespace runevale {

/// The options of the popup that announces an unlock.
class PopupDataReward : public PopupDataBase {
public:
    static constexpr int NONE = -1;

    explicit PopupDataReward(RewardType earnedRewardType, int difficultyUnlocked = NONE, int numUnlocked = NONE,
                             int tier = NONE);

    RewardType EarnedRewardType;
    RewardTypeCategory EarnedRewardTypeCategory;
    int DifficultyUnlocked;
    /// How many items a shop has gained.
    int NumUnlocked;
    /// The shop tier, which picks the picture.
    int Tier;
};

} // namespace runevale
