/*
 * Turns a stage's text columns into ready values as the data loads, then answers for its rules,
 * rewards and wording. Until the set-up methods have run, the stage counts as NORMAL, with no
 * challenge statistic, unlocks or banned letters. After that the answers also depend on shared
 * state: expert mode selects between columns, the active save tells which stars are earned, and
 * the current hero lengthens the time limit.
 */
#include "game/defs/DefStage.h"

#include "Globals.h"
#include "Localize.h"
#include "Utils.h"
#include "engine/data/FieldTable.h"
#include "engine/data/Text.h"
#include "framework/DefDataManager.h"
#include "game/GameSettings.h"
#include "game/Player.h"
#include "game/data/GameSave.h"

#include <fmt/format.h>

namespace runevale {

namespace {

constexpr std::size_t BANNED_LETTERS_PER_LINE = 11;

// Spaces go first, so "Q, A-C" yields "Q" and "A-C", and the fixed positions used for ranges hold.
std::vector<std::string> listPieces(const std::string& list) {
    return split(replaceAll(list, " ", ""), ",");
}

// Looks at the first obstacle alone, so a boss later in the timeline leaves the stage NORMAL.
StageType stageTypeOf(ObstacleType first) {
    switch (first) {
    case ObstacleType::MINIBOSS: return StageType::MINIBOSS;
    case ObstacleType::BOSS: return StageType::BOSS;
    case ObstacleType::CHALLENGE_ENEMY: return StageType::CHALLENGE_ENEMY;
    default: return StageType::NORMAL;
    }
}

} // namespace

RECORD_FIELDS(DefStage, DefId, StoryDifficultyDefId, StageNumber, StageNumberForDisplayOnMap, OptionalStageNumber,
              AutoUnlock, StagesUnlocked, NextStageDefId, LocationId, TimelineString, Star1Gems, Star2Gems, Star3Gems,
              Star4Gems, TimeLimitS, PosX, PosY, ComicId, SpecialUnlocks, ChallengeGameStatName, ChallengeAllowedValue,
              ChallengeAllowedValueExpert, ChallengeEnemyDamageMultiplier, ChallengeEnemyHealthMultiplier,
              ChallengeDisableSwapping, ChallengeDisableConsumables, ChallengeMinWordLength, ChallengeMaxWordLength,
              ChallengeBannedLetters, ChallengeSkillTypeDefId, ChallengeSkillValue1, ChallengeSkillValue2,
              ChallengeSkillValue3, ChallengeSkillWeightedChance, ChallengeSkillCooldown, PlatinumStarEnemyLevel,
              PlatinumStarEnemyLevelExpert)

void DefStage::setGameStat() {
    mGameStat = gameStatFromName(ChallengeGameStatName);
}

void DefStage::parseTimeline() {
    mTimelineData = ObstacleTimelineData(TimelineString);
    // Must come before front(), which is undefined on an empty vector.
    if (mTimelineData.Timeline.empty())
        throw Error(fmt::format("DefStage.parseTimeline - stage def ID {} has a timeline without entries", DefId));
    mStageType = stageTypeOf(mTimelineData.Timeline.front().ObstacleType);
}

void DefStage::parseStagesUnlocked() {
    // Clearing first makes a second run replace the list instead of doubling it.
    mStageDefIdsUnlocked.clear();
    for (const std::string& piece : listPieces(StagesUnlocked)) {
        // 0 stands for no stage, as it does in NextStageDefId.
        if (const int id = textToInt(piece); id != 0)
            mStageDefIdsUnlocked.push_back(id);
    }
}

// Fills two collections: the strings keep the order of the data for display, while the set drops
// duplicates and serves lookups.
void DefStage::parseBannedLetters() {
    mBannedLettersAsStrings.clear();
    mBannedLettersAsIndexes.clear();
    if (ChallengeBannedLetters == NO_TEXT || ChallengeBannedLetters.empty())
        return;
    for (const std::string& piece : listPieces(ChallengeBannedLetters)) {
        if (contains(piece, "-")) {
            banLetterRange(piece);
        } else {
            mBannedLettersAsIndexes.insert(bannedLetterAt(piece, 0));
            mBannedLettersAsStrings.push_back(piece);
        }
    }
}

// Reads the ends at positions 0 and 2, around the dash: "A-C" bans A, B and C. A reversed range
// such as "C-A" is logged and bans nothing, while "A-A" is logged but still bans A.
void DefStage::banLetterRange(const std::string& piece) {
    const int first = static_cast<int>(bannedLetterAt(piece, 0));
    const int last = static_cast<int>(bannedLetterAt(piece, 2));
    if (first >= last)
        Utils::logError(fmt::format("DefStage.parseBannedLetters - a letter range was specified [{}] with a first "
                                    "letter that is the same as or after the last letter",
                                    piece));
    for (int code = first; code <= last; ++code) {
        mBannedLettersAsIndexes.insert(letterOfCode(code));
        mBannedLettersAsStrings.emplace_back(letterString(letterOfCode(code)));
    }
}

TileType DefStage::bannedLetterAt(const std::string& piece, std::size_t position) const {
    // The size test keeps a short piece such as "A-", which has no position 2, from being read
    // past its end; it gives NONE and is logged.
    const TileType letter = position < piece.size() ? letterOfCode(piece[position] - ASCII_OFFSET) : TileType::NONE;
    if (letter == TileType::NONE)
        Utils::logError(fmt::format("DefStage.parseBannedLetters - stage def ID {} bans [{}], which is neither a "
                                    "capital letter nor a range of them",
                                    DefId, piece));
    return letter;
}

// Builds a fresh skill from the challenge columns on each call. It belongs to no enemy record, so
// DefId and EnemyDefId stay 0, and it has no trigger, which leaves its use to WeightedChance and
// cooldown.
std::optional<DefEnemySkill> DefStage::challengeSkill() const {
    if (ChallengeSkillTypeDefId <= EnemySkillType::NONE)
        return std::nullopt;
    DefEnemySkill skill;
    // Makes name() build the name from the kind and the values.
    skill.NameToken = NO_TEXT;
    skill.SkillTypeDefId = ChallengeSkillTypeDefId;
    skill.Value1 = ChallengeSkillValue1;
    skill.Value2 = ChallengeSkillValue2;
    skill.Value3 = ChallengeSkillValue3;
    skill.WeightedChance = ChallengeSkillWeightedChance;
    skill.CooldownTurns = ChallengeSkillCooldown;
    skill.MaxUses = DefEnemySkill::UNLIMITED_USES;
    return skill;
}

int DefStage::challengeAllowedValue() const {
    return expertMode() ? ChallengeAllowedValueExpert : ChallengeAllowedValue;
}

int DefStage::platinumStarEnemyLevel() const {
    return expertMode() ? PlatinumStarEnemyLevelExpert : PlatinumStarEnemyLevel;
}

// Values up to 1, including the default 0 of an unset column, count as 1, so a challenge can only
// strengthen enemies: 0.5 gives 1 and 1.5 stays. challengeDetails() relies on this to list the
// rule only above 1.
double DefStage::enemyDamageMultiplier() const {
    return ChallengeEnemyDamageMultiplier > 1 ? ChallengeEnemyDamageMultiplier : 1;
}

double DefStage::enemyHealthMultiplier() const {
    return ChallengeEnemyHealthMultiplier > 1 ? ChallengeEnemyHealthMultiplier : 1;
}

int DefStage::actualTimeLimitS() const {
    // Needs a current hero. The addition wraps because signed overflow would be undefined.
    return wrappingAdd(TimeLimitS, Globals::PlayerInstance->StatTimeLimitBonusSeconds);
}

const DefStage* DefStage::nextStageDef() const {
    return NextStageDefId == 0 ? nullptr : &Globals::GameData->getStageDef(NextStageDefId);
}

// Looks up the difficulty first, then the stage within it, and refers into the active save, so
// changes through it alter the slot.
DataStage& DefStage::stageData() const {
    return activeSave().StoryDifficultyData.at(StoryDifficultyDefId).StageData.at(DefId);
}

int DefStage::getGemsRewarded(StageStarType starType) const {
    // Each star pays once, so ask for the reward before marking the star as earned; afterwards the
    // answer is 0.
    if (stageData().starEarned(starType))
        return 0;
    switch (starType) {
    case StageStarType::FINISH_STAGE: return Star1Gems;
    case StageStarType::TIME_LIMIT: return Star2Gems;
    case StageStarType::CHALLENGE: return Star3Gems;
    case StageStarType::PLATINUM: return Star4Gems;
    default: return 0;
    }
}

std::string DefStage::stageName() const {
    // A side stage's own number takes precedence over the number on the map.
    if (OptionalStageNumber > 0)
        return Localize("stage_name_optional", {{"[stage_number]", OptionalStageNumber}});
    return Localize("stage_name", {{"[stage_number]", StageNumberForDisplayOnMap}});
}

std::string DefStage::progressText() const {
    const GameSettings& settings = *Globals::CurrentGameSettings;
    // The platinum text needs both story mode and the platinum star; otherwise the text follows
    // the challenge statistic, or is generic without one.
    if (settings.GameMode == GameModeType::STORY && settings.StarType == StageStarType::PLATINUM)
        return Localize("stage_progress_platinum");
    return mGameStat ? text("stage_progress_", static_cast<int>(*mGameStat)) : Localize("stage_progress_generic");
}

std::string DefStage::challengeDetails() const {
    std::string details;
    // The line break leads each rule, so the result can follow a heading directly and is empty
    // when there are no rules.
    const auto add = [&](const std::string& rule) { details += "\n- " + rule; };
    // Shows the limit for the current mode, since challengeAllowedValue() switches with expert
    // mode.
    if (mGameStat)
        add(fillPlaceholders(text("stage_allowed_value_", static_cast<int>(*mGameStat)),
                             {{"[value]", challengeAllowedValue()}}));
    if (enemyDamageMultiplier() > 1)
        add(Localize("stage_restriction_enemy_damage_multiplier", {{"[value]", enemyDamageMultiplier()}}));
    if (enemyHealthMultiplier() > 1)
        add(Localize("stage_restriction_enemy_health_multiplier", {{"[value]", enemyHealthMultiplier()}}));
    if (ChallengeDisableSwapping)
        add(Localize("stage_restriction_no_swapping"));
    if (ChallengeDisableConsumables)
        add(Localize("stage_restriction_no_consumables"));
    if (ChallengeMinWordLength > 0)
        add(Localize("stage_restriction_min_word_length", {{"[value]", ChallengeMinWordLength}}));
    if (ChallengeMaxWordLength > 0)
        add(Localize("stage_restriction_max_word_length", {{"[value]", ChallengeMaxWordLength}}));
    // The skill is built only to get its name and is dropped afterwards.
    if (const std::optional<DefEnemySkill> skill = challengeSkill())
        add(Localize("stage_restriction_enemy_ability", {{"[name]", skill->name()}}));
    if (!mBannedLettersAsStrings.empty())
        add(Localize("stage_restriction_banned_letters", {{"[letters]", bannedLettersText()}}));
    return details;
}

std::string DefStage::bannedLettersText() const {
    std::string letters;
    for (std::size_t i = 0; i < mBannedLettersAsStrings.size(); ++i) {
        // The separator is chosen before each letter but the first. With 12 letters, index 11 gets
        // the line break, so eleven stand on the first line and one on the second.
        if (i > 0)
            letters += i % BANNED_LETTERS_PER_LINE == 0 ? ",\n" : ",";
        letters += mBannedLettersAsStrings[i];
    }
    return letters;
}

std::string DefStage::platinumDesc() const {
    return Localize("stage_platinum_desc");
}

} // namespace runevale
