#pragma once

namespace runevale {

/// The one-shot flags of a save slot. The ids are stored; the gaps (0, 4, 6, 9, 15) may hold values
/// in older saves and must not be given a new meaning.
enum class FlagType : int {
    QUESTS_VIEWED = 1,
    INITIAL_LOADING_TIP_VIEWED = 2,
    SPAWNED_TUTORIAL_CRYSTAL = 3,
    LONGEST_WORD_SUBMITTED = 5,
    SHOWED_AREA_1_BOSS_2_POPUP = 7,
    FAR_ENOUGH_TO_SHOW_PREMIUM_SHOP = 8,
    SHOWED_GREENLIGHT_POPUP = 10,
    REUSE_ME_________ = 11,
    SAVE_FILE_HAS_BEEN_USED = 12,
    EXPERT_MODE_DETAILS_SHOWN = 13,
    PREMIUM_CONTENT_UNLOCKED = 14,
    FIRST_COMIC_SHOWN = 16,
    ALL_STARS_EARNED = 17,
};

} // namespace runevale
