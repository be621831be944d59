#pragma once

#include "Common.h"
#include "game/FlagType.h"
#include "game/KeyBinding.h"
#include "game/data/DataAchievement.h"
#include "game/data/DataArena.h"
#include "game/data/DataBestWord.h"
#include "game/data/DataBonusBook.h"
#include "game/data/DataConsumable.h"
#include "game/data/DataEndless.h"
#include "game/data/DataEnemy.h"
#include "game/data/DataEquippedPremiumItems.h"
#include "game/data/DataLoadingTips.h"
#include "game/data/DataLongestWord.h"
#include "game/data/DataPremiumItem.h"
#include "game/data/DataSpecial.h"
#include "game/data/DataSpell.h"
#include "game/data/DataStats.h"
#include "game/data/DataStoryDifficulty.h"
#include "game/data/DataTreasureWord.h"
#include "game/data/DataUpgrade.h"

namespace runevale {

enum class MortlinTutorialType : int;
enum class ShopkeeperTutorialType : int;

/// One save slot: everything one playthrough has earned and chosen, and the operations that spend
/// and change it. The maps are keyed by game-data id and hold a state for every record: read them
/// with `at`, which never inserts.
class GameSave {
public:
    /// What an empty spell or book slot holds.
    static constexpr int EMPTY_SLOT = -1;

    std::string UniqueId;
    DataStats StatsData;
    int Gems = 0;
    std::map<int, DataAchievement> AchievementData;
    std::map<int, DataEnemy> EnemyData;
    std::map<int, DataEnemy> MinibossData;
    std::map<int, DataEnemy> BossData;
    std::map<int, DataEnemy> ChallengeEnemyData;
    std::map<int, bool> TutorialsViewed;
    std::map<int, bool> Flags;
    bool StoreLocked = false;
    bool BookStoreLocked = false;
    int BookStoreMaxBookTier = 0;
    bool UpgradesStoreLocked = false;
    int UpgradesStoreMaxUpgradeTier = 0;
    bool SpecialStoreLocked = false;
    int SpecialStoreMaxSpecialTier = 0;
    bool ConsumableStoreLocked = false;
    int ConsumableStoreMaxTier = 0;
    bool ArenaModeUnlocked = false;
    bool EndlessModeUnlocked = false;
    bool CrystalsUnlocked = false;
    std::map<int, DataSpell> SpellData;
    std::map<int, DataUpgrade> UpgradeData;
    std::map<int, DataBonusBook> BonusBookData;
    QuestTable EndlessQuestData;
    std::map<int, DataStoryDifficulty> StoryDifficultyData;
    std::map<int, DataSpecial> SpecialData;
    std::map<int, DataConsumable> ConsumableData;
    DataEquippedPremiumItems EquippedPremiumItems;
    std::map<int, DataPremiumItem> PremiumItemData;
    QuestList ActiveEndlessQuests;
    int NextNumGamesToShowVungleAd = 0;
    std::vector<int> EquippedSpells;
    std::vector<int> EquippedBonusBooks;
    int NumUnlockedBonusBookSlots = 0;
    DataTreasureWord TreasureWordData;
    DataLoadingTips LoadingTipsData;
    DataArena ArenaData;
    DataEndless EndlessData;
    DataLongestWord LongestWordData;
    DataBestWord BestWordData;
    DataBestWord BestWordDataWithBonuses;
    int SaveSlotIndex = 0;
    bool ExpertMode = false;
    /// Key codes by `KeyBinding`.
    std::vector<int> KeyBindings;

    static const FieldTable<GameSave>& fields();

    // Building a slot.
    void initWithDefaults(const std::string& uniqueId, int saveSlotIndex);
    void initPremiumItemData();
    void initKeyBindings();
    static void setToDefaultKeyBindings(std::vector<int>& bindings);

    // Catching up with game data that has grown: only records without a state get one.
    void addMissingStates();
    void addMissingPremiumItems();
    /// Returns the ids it added.
    std::vector<int> addMissingAchievements(bool addedInUpdate);

    // Purchases return the gems spent. All but the potion's raise an error, with nothing changed,
    // when the item is sold out or too dear.
    int purchaseUpgrade(const DefUpgrade& upgrade);
    int purchaseBonusBook(const DefBonusBook& book);
    int purchasePremiumItemUpgrade(const DefPremiumItem& item);
    int purchaseSpecial(const DefSpecial& special);
    int purchaseQuestCompletion(const std::shared_ptr<DataQuest>& quest, bool suppressNotifier = false);
    int purchaseEndlessMode();
    int purchaseArenaMode();
    int purchasePotion(int consumableDefId, int gems);

    // Equipment.
    /// Returns whether a slot was added.
    bool unlockBonusBookSlot();
    void equipBonusBookInSlot(int bonusBookDefId, int slotIndex);
    /// Returns the slot the book left, or -1.
    int unequipBonusBook(int bonusBookDefId);
    bool bookEquippedInSlot(int slotIndex) const;
    int numFreeBonusBookSlots() const;
    /// -1 when every unlocked slot is full.
    int firstEmptyBonusBookSlotIndex() const;
    void equipSpell(int spellDefId, int slotIndex);
    void equipPremiumItem(const DefPremiumItem& item);

    // Potions.
    /// Returns false when the player can carry no more.
    bool giveConsumable(const DefConsumable& consumable);
    void useConsumable(const DefConsumable& consumable);

    // Tutorials and flags. The hero's and the shopkeeper's tutorials share one range of ids.
    bool tutorialHasBeenViewed(int tutorialId) const;
    bool tutorialHasBeenViewed(MortlinTutorialType id) const { return tutorialHasBeenViewed(static_cast<int>(id)); }
    bool tutorialHasBeenViewed(ShopkeeperTutorialType id) const { return tutorialHasBeenViewed(static_cast<int>(id)); }
    void markTutorialAsViewed(int tutorialId);
    void markTutorialAsViewed(MortlinTutorialType id) { markTutorialAsViewed(static_cast<int>(id)); }
    void markTutorialAsViewed(ShopkeeperTutorialType id) { markTutorialAsViewed(static_cast<int>(id)); }
    bool flagIsSet(FlagType flag) const;
    void setFlag(FlagType flag);
    void clearFlag(FlagType flag);

    // Records of play.
    void wordPlayed(const std::string& word, int numLetters, int baseDamage, int totalDamage);
    void wordPlayedLongestWordOnly(const std::string& word, int numLetters);
    /// The current obstacle must be an enemy.
    void updateStatsPlayerReceiveDamageFromEnemy(int damage, bool killedPlayer = false);

    // Queries.
    DataUpgrade& getUpgradeData(int upgradeDefId) { return UpgradeData.at(upgradeDefId); }
    int getTotalScoreForDifficulty(int difficulty) const;
    int numActiveQuestsCurrentlyCompleted() const;
    bool hasBeenUsed() const;

private:
    void addMissingEnemies();
    void addMissingShopItems();
    void addMissingQuestsAndStages();
    void renewShuffledOrders();

    void spendGems(int gems);
    int purchaseMode(bool& unlocked, int price, std::string_view call, std::string_view event);
    DataBonusBook& bookForEquipping(int bonusBookDefId, std::string_view operation);
};

/// The slots of a profile; the slot at index i has `SaveSlotIndex` i.
using GameSaves = std::vector<std::shared_ptr<GameSave>>;

} // namespace runevale
