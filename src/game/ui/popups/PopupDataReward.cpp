/*
 * Fills the options of an unlock popup and derives the reward's category from its type, so that
 * callers cannot pass a pair that disagrees.
 */
#include "game/ui/popups/PopupDataReward.h"

namespace runevale {

namespace {

RewardTypeCategory categoryOf(RewardType type) {
    // This relies on the order of the enum: whatever stands up to `SHOP_UNLOCK_SPECIAL` counts as
    // a shop unlock. Later types without a case below become `SHOP_MORE_ITEMS`.
    if (type <= RewardType::SHOP_UNLOCK_SPECIAL)
        return RewardTypeCategory::SHOP_UNLOCK;
    switch (type) {
    case RewardType::DIFFICULTY_UNLOCKED: return RewardTypeCategory::DIFFICULTY_UNLOCKED;
    case RewardType::BOOK_SLOT: return RewardTypeCategory::BOOK_SLOT_UNLOCKED;
    case RewardType::CRYSTALS: return RewardTypeCategory::CRYSTALS_UNLOCKED;
    default: return RewardTypeCategory::SHOP_MORE_ITEMS;
    }
}

} // namespace

PopupDataReward::PopupDataReward(RewardType earnedRewardType, int difficultyUnlocked, int numUnlocked, int tier)
    : EarnedRewardType(earnedRewardType), EarnedRewardTypeCategory(categoryOf(earnedRewardType)),
      DifficultyUnlocked(difficultyUnlocked), NumUnlocked(numUnlocked), Tier(tier) {}

} // namespace runevale
