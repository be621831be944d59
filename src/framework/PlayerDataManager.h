#pragma once

#include "Common.h"
#include "engine/core/Callback.h"
#include "engine/data/Bytes.h"
#include "framework/QuestAndAchievementManager.h"
#include "game/data/DataAccount.h"
#include "game/data/GameSave.h"

namespace engine {
class Storage;
}

namespace runevale {

class DefStoryDifficulty;
class MySharedObject;
struct SavePayload;
enum class ResolutionType : int;

/// The player's profile: the account record and the three save slots. It loads and saves them, and
/// is the one way in for play that changes statistics. Whatever concerns a slot acts on the active one.
class PlayerDataManager : public Owner {
public:
    enum class ImportCheck { Held, Failed, NewerVersion };

    /// As the tier of `setNewFlag...`: no tier at all.
    static constexpr int NO_TIER = -1;

    std::shared_ptr<GameSave> ActiveGameSave;
    /// The stored profile comes from a later release: it is neither played nor written.
    bool SaveDataNewerThanGameSaveVersion = false;

    PlayerDataManager();
    ~PlayerDataManager() override;

    // Loading and saving.
    /// The account record as the next `initialize` will find it, read the same way from `storage` before the runtime
    /// exists, or a new account's where nothing readable is stored. Writes nothing. Without the game data it cannot
    /// weigh a file that decodes against it, so where the file itself disagrees with the game data and the backup does
    /// not, the two choose differently, and the stored mode puts the window right once the menu has loaded.
    static DataAccount foreseeAccount(engine::Storage& storage);
    /// Needs the game data, and `Globals::PlayerData` to be this manager.
    void initialize();
    void saveGame();
    /// Tells the player what the load found wrong with the stored profile, or of a save that failed, before the screen
    /// could show it: the first one, while the game loads.
    void reportStorageTrouble();
    /// Keeps the time spent in the background out of the play time.
    void resetGameTimer();
    int gameSaveVersion() const { return mAccountData.SaveFileVersion; }

    // Slots. A reset or an import replaces the slot objects, so holders must fetch them again.
    void setActiveGameSave(int saveSlotIndex);
    std::shared_ptr<GameSave> GetGameSave(int saveSlotIndex) const;
    void resetSaveData(int slotIndex);
    const DefStoryDifficulty& highestStoryDifficultyDefUnlocked() const { return *mHighestStoryDifficultyDefUnlocked; }

    // Export and import.
    Bytes getExportSaveData() const;
    /// Tells the player what is wrong with the file, or asks whether to import it.
    void importSaveData(ByteView importedData, Callback<> onImportCB);
    /// The checks alone: a file that passes is held until it is confirmed or denied.
    ImportCheck holdImport(ByteView importedData, Callback<> onImportCB);
    void confirmImportSaveDataCB();
    void denyImportSaveDataCB();

    // Account settings; they reach the disk with the next save.
    void enableMusic(bool enable) { mAccountData.MusicOn = enable; }
    void enableSound(bool enable) { mAccountData.SoundOn = enable; }
    bool musicOn() const { return mAccountData.MusicOn; }
    bool soundOn() const { return mAccountData.SoundOn; }
    double musicVolume() const { return musicOn() ? mAccountData.MusicVolume : 0; }
    double soundVolume() const { return soundOn() ? mAccountData.SoundVolume : 0; }
    void setMusicVolume(double volume);
    void setSoundVolume(double volume) { mAccountData.SoundVolume = volume; }
    ResolutionType resolutionMode() const { return static_cast<ResolutionType>(mAccountData.ResolutionMode); }
    ResolutionType windowedResolutionMode() const {
        return static_cast<ResolutionType>(mAccountData.WindowedResolutionMode);
    }
    void setResolutionMode(ResolutionType resolutionMode, bool calledDuringStartup = false);
    bool allowAnalytics() const { return mAccountData.AllowAnalytics; }
    void setAllowAnalytics(bool allow);
    bool expertModeAllowed() const { return mAccountData.ExpertModeUnlocked; }
    void unlockExpertMode() { mAccountData.ExpertModeUnlocked = true; }
    int getKeyBinding(KeyBinding binding) const;

    // Statistics. During a battle they also feed its own statistics, its quests and its challenge.
    void modifyStat(GameStatType stat, int amount);
    /// Returns whether the slot's record was beaten.
    bool modifyStatIfLarger(GameStatType stat, int newValue);
    void modifyStatIfSmaller(GameStatType stat, int newValue);
    void awardGems(int numGems);

    // Quests and achievements: see QuestAndAchievementManager.
    QuestList& getActiveQuests() { return tracker().getActiveQuests(); }
    QuestList& getActiveQuests(GameModeType gameMode, int difficulty) {
        return tracker().getActiveQuests(gameMode, difficulty);
    }
    void createSortedQuestData() { tracker().createSortedQuestData(); }
    RotatedQuests updateQuests() { return tracker().updateQuests(); }
    void updateQuestAfterPurchase(int slotIndex, GameModeType gameMode, int difficulty) {
        tracker().updateQuestAfterPurchase(slotIndex, gameMode, difficulty);
    }
    void spliceOutNullActiveQuests() { spliceOutNullActiveQuests(getActiveQuests()); }
    void spliceOutNullActiveQuests(QuestList& quests) { tracker().spliceOutNullActiveQuests(quests); }
    void spliceOutNullActiveQuestsAllModes() { tracker().spliceOutNullActiveQuestsAllModes(); }
    void resetSingleGameQuests() { tracker().resetSingleGameQuests(); }
    void checkAddedAchievements() { tracker().checkAchievementProgressAddedInUpdate(); }
    void recordAchievementSyncSuccess(const std::string& achievementId) {
        tracker().recordAchievementSyncSuccess(achievementId);
    }
    void updateStatsBeforeBattle() { tracker().updateStatsBeforeBattle(); }
    void updateStatsAfterBattle(int secondsPlayed) { tracker().updateStatsAfterBattle(secondsPlayed); }

    // Story progress.
    int numQuestsCompletedForDifficulty(int difficulty) const {
        return tracker().numQuestsCompletedForDifficulty(difficulty);
    }
    int numStarsEarnedForDifficulty(int difficulty) const;
    int numPlatinumStarsEarnedForDifficulty(int difficulty) const;
    int numStagesCompletedForDifficulty(int difficulty) const;
    void checkAndUnlockFinalComic();
    int highestComicIdUnlocked() const;
    /// Settles the first defeat of a story boss. There is one difficulty, so it never unlocks another.
    bool checkAndUnlockDifficulty();
    /// With a single difficulty there is nothing to catch up on.
    void checkDifficultyUnlocks() {}
    bool endlessModeUnlocked() const { return ActiveGameSave->EndlessModeUnlocked; }
    bool arenaModeUnlocked() const { return ActiveGameSave->ArenaModeUnlocked; }

    // New badges of the shop.
    bool isNewShopItems() const;
    bool isNewUpgrades() const;
    bool isNewBooks() const;
    bool isNewSpecialItems() const;
    bool isNewConsumableItems() const;
    bool isNewPremiumShopItems() const;
    bool isNewPremiumItems(std::string_view premiumItemType) const;

    // True opens the items of one tier; false clears every badge of the family.
    void setNewFlagUpgrades(bool isNew, int tier = NO_TIER);
    void setNewFlagBooks(bool isNew, int tier = NO_TIER);
    void setNewFlagSpecialItems(bool isNew, int tier = NO_TIER);
    void setNewFlagConsumables(bool isNew, int tier = NO_TIER);
    /// An empty type means every type.
    void setNewFlagPremiumItems(bool isNew, std::string_view premiumItemType = {});

    // Whether something could be bought now; the store locks are the caller's business.
    bool canAffordShopItems() const;
    bool canAffordUpgrades() const;
    bool canAffordBooks() const;
    bool canAffordSpecial() const;
    bool canAffordConsumable() const;
    bool canAffordPremiumItem() const;

    // The premium store.
    void checkPremiumStoreItemUnlocks();
    void setPremiumStorePurchased();
    void initPremiumStorePurchasedFlag() { mAccountData.PremiumStoreUnlocked = false; }
    bool premiumStorePurchased() const { return mAccountData.PremiumStoreUnlocked; }

    // Books, upgrades and potions.
    int numUpgradesPurchased() const;
    /// In slot order, without the empty slots.
    std::vector<DataBonusBook*> equippedBooks() const;
    int numBooksEquipped() const;
    /// Whether an equipped book is below its highest level, and so takes a battle's experience.
    bool anyEquippedBookCanLearn() const;
    void awardBookXp(double xp);
    /// Reports the books taken into a battle.
    void logAnalytics() const;
    bool hasMaxNumberOfPotions(int consumableDefId) const;
    bool hasAtLeastOnePotion(int consumableDefId) const;

    // What the special items switch on once they are bought.
    bool showPlayerDamageOnEnemyHealthBar() const;
    bool showEnemyDamageOnPlayerHealthBar() const;
    bool addHealthPotionsToTreasureChests() const;
    bool showSkullIconsOnEnemyProgressBar() const;
    bool useUpgradedTreasureChests() const;
    bool addPurifyPotionsToTreasureChests() const;

private:
    QuestAndAchievementManager& tracker() const { return *mQuestAndAchievementManager; }

    void createDefaultSaveData();
    void adopt(const SavePayload& payload);
    bool tryToAdopt(const SavePayload& payload);
    void expandSingleSlot();
    void checkDefChanges();
    void findHighestStoryDifficultyUnlocked();
    void restartPlayClock();
    std::optional<int> takePlayedSeconds();
    void writeProfile();
    void forgetImport();

    std::unique_ptr<MySharedObject> mSharedObject;
    /// The last reading of the play clock, in milliseconds of a clock that cannot be set back.
    double mPrevTime = 0;
    GameSaves mGameSaves;
    DataAccount mAccountData;
    std::unique_ptr<QuestAndAchievementManager> mQuestAndAchievementManager;
    const DefStoryDifficulty* mHighestStoryDifficultyDefUnlocked = nullptr;
    /// An import that awaits the player's answer.
    std::unique_ptr<SavePayload> mTempImport;
    Callback<> mOnImportCB;
};

} // namespace runevale
