// How the registry is filled from its two files, and written to the second.

#include "framework/DefDataManager.h"

#include "Constants.h"
#include "engine/data/AmfReader.h"
#include "engine/data/AmfWriter.h"
#include "engine/data/FieldTable.h"
#include "engine/data/Zlib.h"
#include "framework/DefDataAuditor.h"
#include "framework/Workbook.h"

#include <fmt/format.h>

namespace runevale {

namespace {

template <class Def>
void parseData(const Workbook& workbook, std::string_view sheet, DefTable<Def>& table, int Def::*key = &Def::DefId) {
    table.clear();
    for (const Workbook::Row& row : workbook.sheet(sheet)) {
        Def record;
        try {
            for (const auto& [column, value] : row.values)
                Def::fields().set(record, column, value);
        } catch (const Error& error) {
            throw Error(fmt::format("Game data sheet '{}', row {}: {}", sheet, row.number, error.what()));
        }
        table[record.*key] = record;
    }
}

void parseEnemySkills(const Workbook& workbook, std::string_view sheet, DefTable<DefEnemy>& enemies) {
    DefTable<DefEnemySkill> skills;
    parseData(workbook, sheet, skills);
    for (auto& [id, skill] : skills) {
        const auto owner = enemies.find(skill.EnemyDefId);
        if (owner == enemies.end())
            throw Error(fmt::format("Game data sheet '{}', DefId {}: there is no enemy {}", sheet, id, skill.EnemyDefId));
        owner->second.SkillDefs.push_back(std::move(skill));
    }
}

} // namespace

RECORD_FIELDS(DefDataManager, mEnemyDefs, mMinibossDefs, mBossDefs, mChallengeEnemyDefs, mEnemySkillTypeDefs, mEnemyModifierDefs, mAchievementDefs, mMerchantItemDefs, mSpellDefs, mUpgradeDefs, mEndlessQuestDefs, mStatusEffectDefs, mStoryDifficultyDefs, mStoryQuestDefs, mTreasureChestDefs, mTreasureDefs, mScoreDefs, mCrystalDefs, mConsumableDefs, mBattleDropDefs, mBonusBookDefs, mStatCategoryDefs, mUpgradeCostDefs, mBonusBookLevelDefs, mSpecialDefs, mLocationBgTileDefs, mStageDefs, mPremiumItemDefs, mCharacterDefs)

void DefDataManager::initialize(const XmlDocument& workbook) {
    const Workbook sheets = Workbook::parseXmlDefData(workbook);
    parseData(sheets, "enemies", mEnemyDefs);
    parseData(sheets, "minibosses", mMinibossDefs);
    parseData(sheets, "bosses", mBossDefs);
    parseData(sheets, "challenge_enemies", mChallengeEnemyDefs);
    parseData(sheets, "enemy_skill_types", mEnemySkillTypeDefs);
    parseEnemySkills(sheets, "enemy_skills", mEnemyDefs);
    parseEnemySkills(sheets, "miniboss_skills", mMinibossDefs);
    parseEnemySkills(sheets, "boss_skills", mBossDefs);
    parseEnemySkills(sheets, "challenge_enemy_skills", mChallengeEnemyDefs);
    parseData(sheets, "enemy_modifiers", mEnemyModifierDefs);
    parseData(sheets, "achievements", mAchievementDefs);
    parseData(sheets, "merchant_items", mMerchantItemDefs);
    parseData(sheets, "spells", mSpellDefs);
    parseData(sheets, "upgrades", mUpgradeDefs);
    parseData(sheets, "endless_quests", mEndlessQuestDefs);
    parseData(sheets, "status_effects", mStatusEffectDefs);
    parseData(sheets, "story_difficulties", mStoryDifficultyDefs);
    parseData(sheets, "story_quests", mStoryQuestDefs);
    parseData(sheets, "treasure_chests", mTreasureChestDefs);
    parseData(sheets, "treasures", mTreasureDefs);
    parseData(sheets, "scores", mScoreDefs, &DefScore::GameStatId);
    parseData(sheets, "crystals", mCrystalDefs);
    parseData(sheets, "consumables", mConsumableDefs);
    parseData(sheets, "battle_drops", mBattleDropDefs);
    parseData(sheets, "bonus_books", mBonusBookDefs);
    parseData(sheets, "stat_categories", mStatCategoryDefs);
    parseData(sheets, "upgrade_costs", mUpgradeCostDefs);
    parseData(sheets, "bonus_book_levels", mBonusBookLevelDefs);
    parseData(sheets, "special_items", mSpecialDefs);
    parseData(sheets, "location_bg_tiles", mLocationBgTileDefs);
    parseData(sheets, "stages", mStageDefs);
    parseData(sheets, "premium_items", mPremiumItemDefs);
    parseData(sheets, "characters", mCharacterDefs);

    for (const DefTable<DefEnemy>* enemies : {&mEnemyDefs, &mMinibossDefs, &mBossDefs, &mChallengeEnemyDefs})
        DefDataAuditor::auditEnemySkills(*enemies);
}

std::unique_ptr<DefDataManager> DefDataManager::deserialize(ByteView file) {
    const std::string name = Constants::BINARY_GAME_DATA_FILE_NAME;
    const AmfValue registry = readAmf(zlibDecompress(file, name), name);
    if (!registry.object() || registry.object()->alias != fields().alias())
        throw Error(name + " is damaged: it does not hold the game data");
    return std::make_unique<DefDataManager>(fromAmf<DefDataManager>(registry, name, ForeignObjects::Drop));
}

Bytes DefDataManager::serialize() const {
    return zlibCompress(writeAmf(toAmf(*this)));
}

} // namespace runevale
