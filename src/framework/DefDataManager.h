/*
 * Holds the game's definition records in one table per kind, beside derived lists that are not
 * part of the serialised file. Either `initialize` fills the tables from the workbook, or
 * `deserialize` makes a new registry from the bytes that `serialize` wrote. Neither of them calls
 * `finalInit`, so the caller has to do so before it uses the derived getters. The getters hand out
 * const references into the registry, which has to outlive them. A new table needs a member here,
 * an entry in the field list to be stored, and one in `forEachSheet` to be loaded from the
 * workbook.
 */
#pragma once

#include "Common.h"
#include "engine/data/Bytes.h"
#include "game/defs/DefAchievement.h"
#include "game/defs/DefBattleDrop.h"
#include "game/defs/DefBonusBook.h"
#include "game/defs/DefBonusBookLevel.h"
#include "game/defs/DefCharacter.h"
#include "game/defs/DefConsumable.h"
#include "game/defs/DefCrystal.h"
#include "game/defs/DefEnemy.h"
#include "game/defs/DefEnemyModifier.h"
#include "game/defs/DefEnemySkillType.h"
#include "game/defs/DefLocationBgTile.h"
#include "game/defs/DefMerchantItem.h"
#include "game/defs/DefPremiumItem.h"
#include "game/defs/DefQuest.h"
#include "game/defs/DefScore.h"
#include "game/defs/DefSpecial.h"
#include "game/defs/DefSpell.h"
#include "game/defs/DefStage.h"
#include "game/defs/DefStatCategory.h"
#include "game/defs/DefStatusEffect.h"
#include "game/defs/DefStoryDifficulty.h"
#include "game/defs/DefStoryQuest.h"
#include "game/defs/DefTreasure.h"
#include "game/defs/DefTreasureChest.h"
#include "game/defs/DefUpgrade.h"
#include "game/defs/DefUpgradeCost.h"

#include <memory>

namespace runevale {

/// The registry of the game's read-only data: a table for each kind of record, and the lists derived from them.
/// It is filled from the workbook or from the serialised file, and `finalInit` then makes it ready for play.
class DefDataManager {
public:
    // The stored tables. Their names are part of the serialised file.
    DefTable<DefEnemy> mEnemyDefs;
    // The four enemy tables share one record type but are keyed separately, so the same `DefId`
    // may stand for a different enemy in each. An id means something only together with the table
    // that it came from.
    DefTable<DefEnemy> mMinibossDefs;
    DefTable<DefEnemy> mBossDefs;
    DefTable<DefEnemy> mChallengeEnemyDefs;
    // Only the types of skill have a table. The skills themselves lie in the `SkillDefs` of the
    // enemy that owns them, where the load from the workbook puts them.
    DefTable<DefEnemySkillType> mEnemySkillTypeDefs;
    DefTable<DefEnemyModifier> mEnemyModifierDefs;
    DefTable<DefAchievement> mAchievementDefs;
    DefTable<DefMerchantItem> mMerchantItemDefs;
    DefTable<DefSpell> mSpellDefs;
    DefTable<DefUpgrade> mUpgradeDefs;
    DefTable<DefQuest> mEndlessQuestDefs;
    DefTable<DefStatusEffect> mStatusEffectDefs;
    DefTable<DefStoryDifficulty> mStoryDifficultyDefs;
    DefTable<DefStoryQuest> mStoryQuestDefs;
    DefTable<DefTreasureChest> mTreasureChestDefs;
    DefTable<DefTreasure> mTreasureDefs;
    // Loaded under `GameStatId` and not under `DefId`, through the `keyOf` overload for
    // `DefScore`. Two rows for the same stat therefore leave one record, the later one.
    DefTable<DefScore> mScoreDefs;
    DefTable<DefCrystal> mCrystalDefs;
    DefTable<DefConsumable> mConsumableDefs;
    DefTable<DefBattleDrop> mBattleDropDefs;
    DefTable<DefBonusBook> mBonusBookDefs;
    DefTable<DefStatCategory> mStatCategoryDefs;
    DefTable<DefUpgradeCost> mUpgradeCostDefs;
    DefTable<DefBonusBookLevel> mBonusBookLevelDefs;
    DefTable<DefSpecial> mSpecialDefs;
    DefTable<DefLocationBgTile> mLocationBgTileDefs;
    DefTable<DefStage> mStageDefs;
    DefTable<DefPremiumItem> mPremiumItemDefs;
    DefTable<DefCharacter> mCharacterDefs;

    // The stored tables, as listed in RECORD_FIELDS. `deserialize` also compares the alias kept
    // here with that of the file's root object. The derived members are not in the list, so they
    // do not reach the file.
    static const FieldTable<DefDataManager>& fields();

    DefDataManager();
    // Declaring the moves takes away the implicit copies, so a registry can change owner but
    // cannot be duplicated.
    DefDataManager(DefDataManager&&) noexcept;
    DefDataManager& operator=(DefDataManager&&) noexcept;
    ~DefDataManager();

    /// Fills the tables from the workbook, and audits the enemies' skills.
    void initialize(const XmlDocument& workbook);
    /// Reads what `serialize` wrote: one AMF 3 object in a zlib stream.
    static std::unique_ptr<DefDataManager> deserialize(ByteView file);
    // The steps of `deserialize` in reverse: the tables become one AMF value, which is written out
    // and then compressed. Nothing derived goes with them, so a registry that is read back needs
    // its own `finalInit`.
    Bytes serialize() const;
    /// Builds everything that is not stored. The localised texts must have been loaded.
    void finalInit();

    // The whole tables, for callers that walk the records. They are references and not copies:
    // another `initialize` clears the tables, and with that ends the life of the records reached
    // through them.
    const DefTable<DefEnemy>& getEnemyDefs() const { return mEnemyDefs; }
    const DefTable<DefEnemy>& getMinibossDefs() const { return mMinibossDefs; }
    const DefTable<DefEnemy>& getBossDefs() const { return mBossDefs; }
    const DefTable<DefEnemy>& getChallengeEnemyDefs() const { return mChallengeEnemyDefs; }
    const DefTable<DefEnemySkillType>& getEnemySkillTypeDefs() const { return mEnemySkillTypeDefs; }
    const DefTable<DefEnemyModifier>& getEnemyModifierDefs() const { return mEnemyModifierDefs; }
    const DefTable<DefAchievement>& getAchievementDefs() const { return mAchievementDefs; }
    const DefTable<DefMerchantItem>& getMerchantItemDefs() const { return mMerchantItemDefs; }
    const DefTable<DefSpell>& getSpellDefs() const { return mSpellDefs; }
    const DefTable<DefUpgrade>& getUpgradeDefs() const { return mUpgradeDefs; }
    const DefTable<DefQuest>& getEndlessQuestDefs() const { return mEndlessQuestDefs; }
    const DefTable<DefStatusEffect>& getStatusEffectDefs() const { return mStatusEffectDefs; }
    const DefTable<DefStoryDifficulty>& getStoryDifficultyDefs() const { return mStoryDifficultyDefs; }
    const DefTable<DefStoryQuest>& getStoryQuestDefs() const { return mStoryQuestDefs; }
    const DefTable<DefTreasureChest>& getTreasureChestDefs() const { return mTreasureChestDefs; }
    const DefTable<DefTreasure>& getTreasureDefs() const { return mTreasureDefs; }
    const DefTable<DefScore>& getScoreDefs() const { return mScoreDefs; }
    const DefTable<DefCrystal>& getCrystalDefs() const { return mCrystalDefs; }
    const DefTable<DefConsumable>& getConsumableDefs() const { return mConsumableDefs; }
    const DefTable<DefBattleDrop>& getBattleDropDefs() const { return mBattleDropDefs; }
    const DefTable<DefBonusBook>& getBonusBookDefs() const { return mBonusBookDefs; }
    const DefTable<DefStatCategory>& getStatCategoryDefs() const { return mStatCategoryDefs; }
    const DefTable<DefUpgradeCost>& getUpgradeCostDefs() const { return mUpgradeCostDefs; }
    const DefTable<DefBonusBookLevel>& getBonusBookLevelDefs() const { return mBonusBookLevelDefs; }
    const DefTable<DefSpecial>& getSpecialDefs() const { return mSpecialDefs; }
    const DefTable<DefLocationBgTile>& getLocationBgTileDefs() const { return mLocationBgTileDefs; }
    const DefTable<DefStage>& getStageDefs() const { return mStageDefs; }
    const DefTable<DefPremiumItem>& getPremiumItemDefs() const { return mPremiumItemDefs; }
    const DefTable<DefCharacter>& getCharacterDefs() const { return mCharacterDefs; }

    // Every look-up throws an Error when there is no such record.
    const DefEnemy& getEnemyDef(int id) const;
    // An id from one enemy table must not go to the look-up of another: it may find an unrelated
    // enemy there instead of throwing.
    const DefEnemy& getMinibossDef(int id) const;
    const DefEnemy& getBossDef(int id) const;
    const DefEnemy& getChallengeEnemyDef(int id) const;
    const DefEnemySkillType& getEnemySkillTypeDef(int id) const;
    const DefEnemyModifier& getEnemyModifierDef(int id) const;
    const DefAchievement& getAchievementDef(int id) const;
    const DefMerchantItem& getMerchantItemDef(int id) const;
    const DefSpell& getSpellDef(int id) const;
    const DefUpgrade& getUpgradeDef(int id) const;
    const DefQuest& getEndlessQuestDef(int id) const;
    const DefStatusEffect& getStatusEffectDef(int id) const;
    const DefStoryDifficulty& getStoryDifficultyDef(int id) const;
    const DefStoryQuest& getStoryQuestDef(int id) const;
    const DefTreasureChest& getTreasureChestDef(int id) const;
    const DefTreasure& getTreasureDef(int id) const;
    const DefCrystal& getCrystalDef(int id) const;
    const DefConsumable& getConsumableDef(int id) const;
    const DefBattleDrop& getBattleDropDef(int id) const;
    const DefBonusBook& getBonusBookDef(int id) const;
    const DefStatCategory& getStatCategoryDef(int id) const;
    const DefUpgradeCost& getUpgradeCostDef(int id) const;
    const DefBonusBookLevel& getBonusBookLevelDef(int id) const;
    const DefSpecial& getSpecialDef(int id) const;
    const DefLocationBgTile& getLocationBgTileDef(int id) const;
    const DefStage& getStageDef(int id) const;
    const DefPremiumItem& getPremiumItemDef(int id) const;
    const DefCharacter& getCharacterDef(int id) const;
    const DefStatusEffect& getStatusEffectDef(StatusEffectType type) const;
    // Takes the stat because the score table is keyed by `GameStatId`. There is no look-up by a
    // score's own id.
    const DefScore& getScoreDef(GameStatType stat) const;
    const DefPremiumItem& getPremiumItemDefWeaponByIdForType(int idForType) const;
    const DefPremiumItem& getPremiumItemDefCharacterByIdForType(int idForType) const;
    const DefCharacter& getEquippedCharacterDef() const;

    // Derived by `finalInit`.
    int getMinEnemyStrength() const { return MIN_ENEMY_STRENGTH; }
    // Both limits are compile-time constants, so they can be asked for before `finalInit` has run.
    int getMaxEnemyStrength() const { return MAX_ENEMY_STRENGTH; }
    // Difficulty comes first and strength second. Both are plain `int`, so swapped arguments
    // compile and ask for another group.
    const DefList<DefEnemy>& getEnemyDefsForDifficultyAndStrength(int difficulty, int strength) const;
    const DefList<DefEnemy>& getEnemyDefsForDifficulty(int difficulty) const;
    const DefList<DefEnemy>& getMinibossDefsForDifficulty(int difficulty) const;
    const DefList<DefEnemy>& getBossDefsForDifficulty(int difficulty) const;
    /// The gems of all normal enemies over the five strength classes, so it grows with the roster.
    int getAverageEnemyGemsForDifficulty(int difficulty) const;
    const DefList<DefStoryQuest>& getStoryQuestDefsForDifficulty(int storyDifficultyDefId) const;
    const DefList<DefStage>& getStagesForDifficulty(int storyDifficultyDefId) const;
    const DefList<DefLocationBgTile>& getLocationBgTileDefsForLocation(int locationId) const;
    int totalAchievementPoints() const { return mTotalAchievementPoints; }
    /// Saves hold indexes into these two lists.
    const std::vector<std::string>& getTreasureWords() const { return mTreasureWords; }
    // Entries have to keep their positions because a save refers to them by index. A new text put
    // in at index 3 would make a saved 3 show the new text, and a saved 4 the one that used to be
    // at 3; adding at the end moves nothing.
    const std::vector<std::string>& getLoadingTips() const { return mLoadingTips; }

private:
    static constexpr int MIN_ENEMY_STRENGTH = 1;
    static constexpr int MAX_ENEMY_STRENGTH = 4;

    // Records gathered under an `int` key. `operator[]` of std::map is not const, so a const
    // getter has to search for the key and settle what a missing group means.
    template <class Def>
    using Groups = std::map<int, DefList<Def>>;

    void resolveGameStats();
    void cacheEnemiesByDifficulty();
    void cacheStoryQuestsByDifficulty();
    void cacheStagesByDifficulty();
    void cacheLocationBgTiles();
    void createTreasureWordList();
    void createLoadingTipList();

    std::map<int, Groups<DefEnemy>> mEnemyDifficultiesByStrength;
    Groups<DefEnemy> mEnemyDifficulties;
    Groups<DefEnemy> mMinibossDifficulties;
    Groups<DefEnemy> mBossDifficulties;
    std::map<int, int> mAverageEnemyGemsPerDifficulty;
    Groups<DefStoryQuest> mStoryQuestDefsByDifficulty;
    Groups<DefStage> mStagesByDifficulty;
    Groups<DefLocationBgTile> mLocationBgTilesByLocationId;
    // Stays 0 until the points have been added up, as neither `initialize` nor `deserialize` sets
    // it.
    int mTotalAchievementPoints = 0;
    std::vector<std::string> mTreasureWords;
    std::vector<std::string> mLoadingTips;
};

} // namespace runevale
