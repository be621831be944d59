// The stored form of every save record. Class and member names are part of the file format: a renamed member reads as
// its default from every existing save.

#include "engine/data/FieldTable.h"
#include "game/data/DataAccount.h"
#include "game/data/GameSave.h"

namespace runevale {

// SaveFileVersion steers the whole load: it decides whether the slots are read, which audits apply
// and which migration steps run. The settings listed here must remain plain values, because
// readAccount discards a stored member that is a container before it fills this record, leaving
// the default in place. The two volumes and the two resolution modes are then brought into range,
// so a stored MusicVolume of 1.5 is loaded as 1.0. The switches pass through unchanged. A setting
// added here that has a limited range needs its own line in mendSettings.
RECORD_FIELDS(DataAccount, SaveFileVersion, MusicOn, SoundOn, MusicVolume, SoundVolume, PremiumStoreUnlocked,
              ExpertModeUnlocked, ResolutionMode, WindowedResolutionMode, AllowAnalytics)

RECORD_FIELDS(DataAchievement, AchievementDefId, IsFinished, NumGamesActive, SecondsActive,
              LastValueWhenSyncedToGameCenter, SyncedInGameCenter, AddedInUpdate)

RECORD_FIELDS(DataArena, MostMonstersDefeated, MostDamageDone, MostWordsSpelled, MostLettersUsed, HighestScore)

RECORD_FIELDS(DataBestWord, Words)

RECORD_FIELDS(DataBonusBook, BonusBookDefId, IsUnlocked, IsNew, IsEquipped, Level, Xp)

RECORD_FIELDS(DataConsumable, ConsumableDefId, IsUnlocked, IsNew, NumOwned)

RECORD_FIELDS(DataEndless, MostMonstersDefeated, MostDamageDone, MostWordsSpelled, MostLettersUsed, HighestScore)

RECORD_FIELDS(DataEnemy, EnemyDefId, NumEncounteredByPlayer, DamageDealtTo, NumDefeatedByPlayer, DamageTakenFrom,
              NumTimesKilledPlayer)

RECORD_FIELDS(DataEquippedPremiumItems, EquippedCharacterWeapon, EquippedGameTiles, EquippedMusicTrack,
              EquippedCharacter)

RECORD_FIELDS(DataLoadingTips, Indices, CurIndex)

RECORD_FIELDS(DataLongestWord, Words)

RECORD_FIELDS(DataPremiumItem, PremiumItemDefId, IsNew, IsEquipped, IsUnlocked, CurrentLevel)

RECORD_FIELDS(DataQuest, QuestDefId, QuestType, CurrentValue, IsActive, IsFinished, RewardsGiven, NumGamesActive,
              SecondsActive, Purchased)

RECORD_FIELDS(DataSpecial, SpecialDefId, IsUnlocked, IsNew, IsPurchased)

RECORD_FIELDS(DataSpell, SpellDefId, IsEquipped)

RECORD_FIELDS(DataStage, StageDefId, IsUnlocked, HighScore, BestTimeS, StarFinishedStageEarned, StarTimeLimitEarned,
              StarChallengeEarned, StarPlatinumEarned, NumAttemptsBeforeCompletingStar1,
              NumAttemptsBeforeCompletingStar2, NumAttemptsBeforeCompletingStar3, NumAttemptsBeforeCompletingStar4,
              NumTimesPlayed, NumTimesCompletedStar1, NumTimesCompletedStar2, NumTimesCompletedStar3,
              NumTimesCompletedStar4, MostEnemiesKilled)

RECORD_FIELDS(DataStats, Data)

RECORD_FIELDS(DataStoryDifficulty, StoryDifficultyDefId, IsUnlocked, BossDefeated, QuestData, StageData, ActiveQuests,
              MostEnemiesKilledEndless, NumGamesActive, SecondsActive, NumEnemiesKilled)

RECORD_FIELDS(DataTreasureWord, Indices, CurIndex)

RECORD_FIELDS(DataUpgrade, UpgradeDefId, IsUnlocked, IsNew, NumPurchased)

RECORD_FIELDS(DataWord, Word, NumLetters, Damage)

RECORD_FIELDS(GameSave, UniqueId, StatsData, Gems, AchievementData, EnemyData, MinibossData, BossData,
              ChallengeEnemyData, TutorialsViewed, Flags, StoreLocked, BookStoreLocked, BookStoreMaxBookTier,
              UpgradesStoreLocked, UpgradesStoreMaxUpgradeTier, SpecialStoreLocked, SpecialStoreMaxSpecialTier,
              ConsumableStoreLocked, ConsumableStoreMaxTier, ArenaModeUnlocked, EndlessModeUnlocked, CrystalsUnlocked,
              SpellData, UpgradeData, BonusBookData, EndlessQuestData, StoryDifficultyData, SpecialData, ConsumableData,
              EquippedPremiumItems, PremiumItemData, ActiveEndlessQuests, NextNumGamesToShowVungleAd, EquippedSpells,
              EquippedBonusBooks, NumUnlockedBonusBookSlots, TreasureWordData, LoadingTipsData, ArenaData, EndlessData,
              LongestWordData, BestWordData, BestWordDataWithBonuses, SaveSlotIndex, ExpertMode, KeyBindings)

} // namespace runevale
