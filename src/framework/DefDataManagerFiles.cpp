// How the registry is filled from its two files, and written to the second.

#include "framework/DefDataManager.h"

#include "Constants.h"
#include "engine/data/AmfReader.h"
#include "engine/data/AmfWriter.h"
#include "engine/data/FieldTable.h"
#include "engine/data/Zlib.h"
#include "framework/DefDataAuditor.h"
#include "framework/DefSheets.h"
#include "framework/Workbook.h"

#include <fmt/format.h>

namespace runevale {

namespace {

// Rebuilds one table from the sheet of that name. Each row starts from a fresh record, so a column
// that the row lacks keeps its default and does not take the value of the row before.
template <class Def>
void parseData(const Workbook& workbook, std::string_view sheet, DefTable<Def>& table) {
    // Without this, a record whose row has left the sheet would survive a second load.
    table.clear();
    for (const Workbook::Row& row : workbook.sheet(sheet)) {
        Def record;
        try {
            for (const auto& [column, value] : row.values)
                Def::fields().set(record, column, value);
        } catch (const Error& error) {
            throw Error(fmt::format("Game data sheet '{}', row {}: {}", sheet, row.number, error.what()));
        }
        // Assignment lets the last row win: of two rows with id 7, the second replaces the first
        // without an error.
        table[keyOf(record)] = record;
    }
}

// Gives each skill to the enemy named by its `EnemyDefId`. The enemies have to be loaded before,
// since an id that is not in the table is an error; `forEachSheet` keeps that order.
void parseEnemySkills(const Workbook& workbook, std::string_view sheet, DefTable<DefEnemy>& enemies) {
    DefTable<DefEnemySkill> skills;
    parseData(workbook, sheet, skills);
    for (auto& [id, skill] : skills) {
        const auto owner = enemies.find(skill.EnemyDefId);
        if (owner == enemies.end())
            throw Error(
                fmt::format("Game data sheet '{}', DefId {}: there is no enemy {}", sheet, id, skill.EnemyDefId));
        owner->second.SkillDefs.push_back(std::move(skill));
    }
}

} // namespace

RECORD_FIELDS(DefDataManager, mEnemyDefs, mMinibossDefs, mBossDefs, mChallengeEnemyDefs, mEnemySkillTypeDefs,
              mEnemyModifierDefs, mAchievementDefs, mMerchantItemDefs, mSpellDefs, mUpgradeDefs, mEndlessQuestDefs,
              mStatusEffectDefs, mStoryDifficultyDefs, mStoryQuestDefs, mTreasureChestDefs, mTreasureDefs, mScoreDefs,
              mCrystalDefs, mConsumableDefs, mBattleDropDefs, mBonusBookDefs, mStatCategoryDefs, mUpgradeCostDefs,
              mBonusBookLevelDefs, mSpecialDefs, mLocationBgTileDefs, mStageDefs, mPremiumItemDefs, mCharacterDefs)

void DefDataManager::initialize(const XmlDocument& workbook) {
    const Workbook sheets = Workbook::parseXmlDefData(workbook);
    forEachSheet(
        *this, [&](std::string_view sheet, auto& table) { parseData(sheets, sheet, table); },
        [&](std::string_view sheet, DefTable<DefEnemy>& enemies) { parseEnemySkills(sheets, sheet, enemies); });

    // The audit waits until all sheets are in, because the skills are attached to the enemies only
    // after the enemy sheets have loaded.
    for (const DefTable<DefEnemy>* enemies : {&mEnemyDefs, &mMinibossDefs, &mBossDefs, &mChallengeEnemyDefs})
        DefDataAuditor::auditEnemySkills(*enemies);
}

std::unique_ptr<DefDataManager> DefDataManager::deserialize(ByteView file) {
    const std::string name = Constants::BINARY_GAME_DATA_FILE_NAME;
    const AmfValue registry = readAmf(zlibDecompress(file, name), name);
    // The root is checked before the conversion: it must be an object and bear the alias of this
    // registry.
    if (!registry.object() || registry.object()->alias != fields().alias())
        throw Error(name + " is damaged: it does not hold the game data");
    return std::make_unique<DefDataManager>(fromAmf<DefDataManager>(registry, name, ForeignObjects::Drop));
}

Bytes DefDataManager::serialize() const {
    return zlibCompress(writeAmf(toAmf(*this)));
}

} // namespace runevale
