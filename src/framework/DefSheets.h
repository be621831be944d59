#pragma once

#include "framework/DefDataManager.h"

namespace runevale {

/// Walks the workbook's sheets in the order in which they load. `onTable(sheet, table)` gets a sheet that fills a
/// table of `data`; `onSkills(sheet, enemies)` gets a sheet of skills, with the table of their owners.
template <class Data, class OnTable, class OnSkills>
void forEachSheet(Data& data, OnTable onTable, OnSkills onSkills) {
    onTable("enemies", data.mEnemyDefs);
    onTable("minibosses", data.mMinibossDefs);
    onTable("bosses", data.mBossDefs);
    onTable("challenge_enemies", data.mChallengeEnemyDefs);
    onTable("enemy_skill_types", data.mEnemySkillTypeDefs);
    onSkills("enemy_skills", data.mEnemyDefs);
    onSkills("miniboss_skills", data.mMinibossDefs);
    onSkills("boss_skills", data.mBossDefs);
    onSkills("challenge_enemy_skills", data.mChallengeEnemyDefs);
    onTable("enemy_modifiers", data.mEnemyModifierDefs);
    onTable("achievements", data.mAchievementDefs);
    onTable("merchant_items", data.mMerchantItemDefs);
    onTable("spells", data.mSpellDefs);
    onTable("upgrades", data.mUpgradeDefs);
    onTable("endless_quests", data.mEndlessQuestDefs);
    onTable("status_effects", data.mStatusEffectDefs);
    onTable("story_difficulties", data.mStoryDifficultyDefs);
    onTable("story_quests", data.mStoryQuestDefs);
    onTable("treasure_chests", data.mTreasureChestDefs);
    onTable("treasures", data.mTreasureDefs);
    onTable("scores", data.mScoreDefs);
    onTable("crystals", data.mCrystalDefs);
    onTable("consumables", data.mConsumableDefs);
    onTable("battle_drops", data.mBattleDropDefs);
    onTable("bonus_books", data.mBonusBookDefs);
    onTable("stat_categories", data.mStatCategoryDefs);
    onTable("upgrade_costs", data.mUpgradeCostDefs);
    onTable("bonus_book_levels", data.mBonusBookLevelDefs);
    onTable("special_items", data.mSpecialDefs);
    onTable("location_bg_tiles", data.mLocationBgTileDefs);
    onTable("stages", data.mStageDefs);
    onTable("premium_items", data.mPremiumItemDefs);
    onTable("characters", data.mCharacterDefs);
}

/// The id under which a record is stored.
template <class Def>
int keyOf(const Def& record) {
    return record.DefId;
}

inline int keyOf(const DefScore& score) {
    return score.GameStatId;
}

} // namespace runevale
