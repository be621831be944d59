/*
 * Turns a choice of mode into the set of rules that a battle reads. Each mode starts from
 * setMode() and then changes what differs; the story also takes its limits from the stage and the
 * star being played. resetOnRetry() clears the results of an attempt and works out again what
 * depends on the stage or the save. During the battle, statistics are charged against the
 * challenge's allowance.
 */
#include "game/GameSettings.h"

#include "Globals.h"
#include "engine/data/Numbers.h"
#include "framework/PlayerDataManager.h"
#include "game/CurrentBattle.h"
#include "game/defs/DefStage.h"
#include "game/ui/battle/CmpGameHud.h"

namespace runevale {

namespace {

constexpr int OPTIONAL_MODE_DIFFICULTY = 1;
constexpr int ENDLESS_LOCATION_ID = 1;
constexpr int ARENA_LOCATION_ID = 0;

constexpr std::pair<std::string_view, ShopkeeperType> SHOP_OPENINGS[] = {
    {"UPGRADE_SHOP_TIER_1", ShopkeeperType::UPGRADES},
    {"BOOK_SHOP_TIER_1", ShopkeeperType::BOOKS},
    {"CONSUMABLE_SHOP_TIER_1", ShopkeeperType::CONSUMABLES},
    {"SPECIAL_SHOP_TIER_1", ShopkeeperType::SPECIAL},
};

} // namespace

// Writes every rule flag, so a mode must make its own changes after this call. The stage and the
// star are left alone.
void GameSettings::setMode(GameModeType mode, int difficulty, int locationId) {
    GameMode = mode;
    Difficulty = difficulty;
    LocationId = locationId;
    RealTime = mode == GameModeType::ARENA;
    AllowTreasureChests = AllowMerchants = AllowGemSacks = HasQuests = !RealTime;
    AllowSpells = AllowConsumables = HasScoring = true;
    AllowFloorProgression = GiveFloorClearTimeBonus = GiveLetterTimeBonus = HasShopkeeper = false;
}

void GameSettings::setStoryMode(const DefStage& stageDef, StageStarType starType) {
    setMode(GameModeType::STORY, stageDef.StoryDifficultyDefId, stageDef.LocationId);
    StageDef = &stageDef;
    StarType = starType;
    HasScoring = starType == StageStarType::FINISH_STAGE;
    // The ban on swapping holds only for the challenge star; the same stage played for another
    // star allows it.
    AllowSpells = starType != StageStarType::CHALLENGE || !stageDef.ChallengeDisableSwapping;
    updateAllowConsumables();
    refillChallengeAllowance();
    updateShopkeeper();
}

void GameSettings::setEndlessMode(bool allowFloorProgression) {
    setMode(GameModeType::ENDLESS, OPTIONAL_MODE_DIFFICULTY, ENDLESS_LOCATION_ID);
    AllowFloorProgression = allowFloorProgression;
}

void GameSettings::setArenaMode() {
    setMode(GameModeType::ARENA, OPTIONAL_MODE_DIFFICULTY, ARENA_LOCATION_ID);
}

void GameSettings::resetOnRetry() {
    FinishedStage = StarJustEarned = ChallengeRestrictedValueExceeded = NewHighScore = NewBestTime =
        ExpertModeJustUnlocked = false;
    // Zeroed before the refill, which writes a value only for a challenge that limits a statistic.
    StageChallengeRemainingValue = StoryGemsEarnedFromStar = GemsEarnedFromTreasure = Score = 0;
    refillChallengeAllowance();
    // Other modes keep the setting from setMode(); without this test the save's store lock would
    // apply to them as well.
    if (GameMode == GameModeType::STORY)
        updateAllowConsumables();
    updateShopkeeper();
}

void GameSettings::updateStoryChallengeProgress(GameStatType gameStatType, int delta) {
    if (!StageDef || StageDef->gameStat() != gameStatType)
        return;
    // Words spent on a gem sack are free.
    const bool countsWords = gameStatType == GameStatType::WORDS_PLAYED || gameStatType == GameStatType::LETTERS_USED;
    if (countsWords && !CurrentBattle::facingEnemy())
        return;

    // Subtracted as doubles, because an int subtraction could overflow.
    StageChallengeRemainingValue = toInt(static_cast<double>(StageChallengeRemainingValue) - delta);
    // Reaching zero is enough: with 3 left, a change of 3 sets the flag below.
    const bool usedUp = StageChallengeRemainingValue <= 0;
    if (usedUp)
        ChallengeRestrictedValueExceeded = true;
    // The count and the flag are already updated here, so they hold even when there is no HUD to
    // show them.
    if (!CurrentBattle::exists())
        return;
    if (usedUp)
        CurrentBattle::hud().setChallengeDescriptionTextRed();
    CurrentBattle::hud().updateChallengeProgress();
}

void GameSettings::refillChallengeAllowance() {
    if (const DefStage* stage = stageAtStar(StageStarType::CHALLENGE); stage && stage->gameStat())
        StageChallengeRemainingValue = stage->challengeAllowedValue();
}

void GameSettings::updateAllowConsumables() {
    const DefStage* challenge = stageAtStar(StageStarType::CHALLENGE);
    const bool banned = challenge && challenge->ChallengeDisableConsumables;
    // The save's store lock applies at every star, the stage's ban only at the challenge star.
    AllowConsumables = !banned && !Globals::PlayerData->ActiveGameSave->ConsumableStoreLocked;
}

void GameSettings::updateShopkeeper() {
    HasShopkeeper = false;
    StageShopkeeperType = ShopkeeperType::NONE;
    const DefStage* stage = stageAtStar(StageStarType::FINISH_STAGE);
    // A shopkeeper appears only until the finish star is earned, so replaying the stage afterwards
    // has none.
    if (!stage || stage->stageData().StarFinishedStageEarned)
        return;
    for (const auto& [unlock, shopkeeper] : SHOP_OPENINGS) {
        if (stage->SpecialUnlocks == unlock) {
            HasShopkeeper = true;
            StageShopkeeperType = shopkeeper;
        }
    }
}

} // namespace runevale
