/*
 * Works out an enemy's strength and rewards for the mode and star being played, its texts and
 * pictures, and the damage that a word really does to it. Outside real-time damage, the values in
 * force take a level from the platinum stage, or level 1, and grow from it through valueAtLevel().
 * A word's damage passes through the modifier that modifierInForce() picks. Nothing is cached, so
 * results follow the active slot and Globals::CurrentGameSettings.
 */
#include "game/defs/DefEnemy.h"

#include "Globals.h"
#include "Localize.h"
#include "Utils.h"
#include "engine/data/FieldTable.h"
#include "engine/display/Texture.h"
#include "framework/DefDataManager.h"
#include "game/GameSettings.h"
#include "game/data/GameSave.h"
#include "game/defs/ModifierRule.h"

#include <fmt/format.h>

namespace runevale {

namespace {

constexpr double EXPERT_GEM_FACTOR = 1.1;

// The members are filled and unpacked by position, in modifierInForce() and in the structured
// bindings below, so their order must not change.
struct Modifier {
    int type;
    double value1;
    double value2;
    double value3;
};

// Null means that the star is not being played, or that there are no battle settings at all. The
// callers then fall back to the ordinary values.
const DefStage* stageAt(StageStarType star) {
    return Globals::CurrentGameSettings ? Globals::CurrentGameSettings->stageAtStar(star) : nullptr;
}

// The grouping decides which way a result is cut: 25 at 58 percent and level 7 is 111, not 112.
int valueAtLevel(double base, int percentPerLevel, int level) {
    // Level 1 gives the base unchanged. The growth is linear, not compound: 100 at 50 percent is
    // 150 at level 2 and 200 at level 3.
    return toInt(base + base * ((level - 1.0) * (percentPerLevel * 0.01)));
}

// At the platinum star the second set of columns replaces the first entirely; the two are never
// combined.
Modifier modifierInForce(const DefEnemy& enemy) {
    if (stageAt(StageStarType::PLATINUM))
        return {enemy.PlatinumModifierTypeDefId, enemy.PlatinumModifierValue1, enemy.PlatinumModifierValue2,
                enemy.PlatinumModifierValue3};
    return {enemy.ModifierTypeDefId, enemy.ModifierValue1, enemy.ModifierValue2, enemy.ModifierValue3};
}

const ModifierRule& ruleFor(int type, std::string_view caller) {
    const ModifierRule* rule = ModifierRule::find(type);
    if (!rule)
        Utils::logError(fmt::format(
            "DefEnemy.{} for modifier type {} but we have no handling for that, maybe you forgot to add it?", caller,
            type));
    return *rule;
}

std::optional<std::string> kindNameOf(EnemyType type) {
    switch (type) {
    case EnemyType::NORMAL: return "enemy";
    case EnemyType::MINIBOSS: return "miniboss";
    case EnemyType::BOSS: return "boss";
    case EnemyType::CHALLENGE: return "challenge_enemy";
    }
    // Reached when the type holds a number outside the enumerators. The callers decide whether
    // that is an error.
    return std::nullopt;
}

} // namespace

RECORD_FIELDS(DefEnemy, DefId, MaxHp, MaxHpExpert, MaxHpPercentPerLevel, MaxHpPercentPerLevelExpert, AttackIntervalS,
              DamagePerSecond, TurnBasedDamage, TurnBasedDamageExpert, TurnBasedDamagePercentPerLevel,
              TurnBasedDamagePercentPerLevelExpert, BaseGems, MaxGemsPercentPerLevel, WeightedChance, Type,
              AttackAnimationType, Difficulty, Strength, BaseBookXp, MaxBookXpPercentPerLevel, ModifierTypeDefId,
              ModifierValue1, ModifierValue2, ModifierValue3, PlatinumModifierTypeDefId, PlatinumModifierValue1,
              PlatinumModifierValue2, PlatinumModifierValue3, SkillDefs)

int DefEnemy::maxHp() const {
    // The platinum star raises the level, while the challenge star multiplies the level 1 value: a
    // base of 40 with a multiplier of 1.5 gives 60. Expert mode is already settled inside
    // getMaxHpForLevel().
    if (const DefStage* stage = stageAt(StageStarType::PLATINUM))
        return getMaxHpForLevel(stage->platinumStarEnemyLevel());
    const int base = getMaxHpForLevel(1);
    const DefStage* challenge = stageAt(StageStarType::CHALLENGE);
    return challenge ? toInt(base * challenge->enemyHealthMultiplier()) : base;
}

int DefEnemy::damage() const {
    // Real time is tested first, so neither the star nor expert mode changes this damage. An
    // attack every 2.5 seconds at 4 damage per second hits for 10.
    if (realTime())
        return toInt(AttackIntervalS * DamagePerSecond);
    if (const DefStage* stage = stageAt(StageStarType::PLATINUM))
        return getDamageForLevel(stage->platinumStarEnemyLevel());
    const int base = getDamageForLevel(1);
    const DefStage* challenge = stageAt(StageStarType::CHALLENGE);
    return challenge ? toInt(base * challenge->enemyDamageMultiplier()) : base;
}

int DefEnemy::gems() const {
    const DefStage* stage = stageAt(StageStarType::PLATINUM);
    const int base = getGemsForLevel(stage ? stage->platinumStarEnemyLevel() : 1);
    // The bonus comes after the growth by level, on a whole number: 50 gems become 55.
    // getGemsForLevel() leaves it out, so a caller that goes there directly gets the amount
    // without it.
    return expertMode() ? toInt(base * EXPERT_GEM_FACTOR) : base;
}

int DefEnemy::bookXp() const {
    const DefStage* stage = stageAt(StageStarType::PLATINUM);
    return getBookXpForLevel(stage ? stage->platinumStarEnemyLevel() : 1);
}

int DefEnemy::getMaxHpForLevel(int level) const {
    if (expertMode())
        return valueAtLevel(MaxHpExpert, MaxHpPercentPerLevelExpert, level);
    return valueAtLevel(MaxHp, MaxHpPercentPerLevel, level);
}

int DefEnemy::getDamageForLevel(int level) const {
    // The damage column is a double and is made whole before the growth is applied, so its
    // fraction never gets multiplied by the level.
    if (expertMode())
        return valueAtLevel(toInt(TurnBasedDamageExpert), TurnBasedDamagePercentPerLevelExpert, level);
    return valueAtLevel(toInt(TurnBasedDamage), TurnBasedDamagePercentPerLevel, level);
}

int DefEnemy::getGemsForLevel(int level) const {
    return valueAtLevel(BaseGems, MaxGemsPercentPerLevel, level);
}

int DefEnemy::getBookXpForLevel(int level) const {
    return valueAtLevel(BaseBookXp, MaxBookXpPercentPerLevel, level);
}

// The result is the common part of the tokens, animation names and texture prefixes, so a miniboss
// with id 4 has its name under "miniboss_name_4". The caller's name serves only the error message.
std::string DefEnemy::kindName(std::string_view caller) const {
    const std::optional<std::string> name = kindNameOf(Type);
    if (!name)
        throw Error(fmt::format("DefEnemy.{} called but enemy def has an unknown EnemyType of [{}]", caller,
                                static_cast<int>(Type)));
    return *name;
}

std::string DefEnemy::fullName() const {
    return text(kindName("fullName") + "_name_", DefId);
}

std::string DefEnemy::description() const {
    return text(kindName("description") + "_desc_", DefId);
}

std::string DefEnemy::getFullNameWithLevel(int) const {
    const std::string pattern = Localize("crystal_star_enemy_name");
    // The type is checked first because fullName() throws for an unknown one; here the unfilled
    // pattern is returned instead. The level is ignored.
    return kindNameOf(Type) ? fillPlaceholders(pattern, {{"[enemy_name]", fullName()}}) : pattern;
}

std::string DefEnemy::idleAnimationName() const {
    return fmt::format("{}_{}", kindName("idleAnimationName"), DefId);
}

TextureList DefEnemy::getIdleTextures() const {
    return obstacleTextures(fmt::format("{}_{}_idle_", kindName("getIdleTextures"), DefId));
}

DataEnemy& DefEnemy::enemyData() const {
    // The slot keeps each kind of enemy apart, so DefId has to be looked up in the collection that
    // matches Type.
    switch (Type) {
    case EnemyType::NORMAL: return activeSave().EnemyData.at(DefId);
    case EnemyType::MINIBOSS: return activeSave().MinibossData.at(DefId);
    case EnemyType::BOSS: return activeSave().BossData.at(DefId);
    case EnemyType::CHALLENGE: return activeSave().ChallengeEnemyData.at(DefId);
    }
    throw Error(fmt::format("DefEnemy.enemyData - unrecognized enemy Type [{}]", static_cast<int>(Type)));
}

bool DefEnemy::hasModifier() const {
    // At the platinum star even a modifier of type NO_MODIFIER counts, so calculateActualDamage()
    // then runs its rule as well.
    return stageAt(StageStarType::PLATINUM) || ModifierTypeDefId != NO_MODIFIER;
}

int DefEnemy::calculateActualDamage(int damage, const WordDetails& wordDetails) const {
    if (!hasModifier())
        return damage;
    const auto [type, value1, value2, value3] = modifierInForce(*this);
    const int result = ruleFor(type, "calculateActualDamage").apply(damage, wordDetails, value1, value2, value3);
    Utils::logInfo(fmt::format("DefEnemy.calculateActualDamage was passed in {} damage, but after modifiers enemy will "
                               "actually take {} damage",
                               damage, result));
    return result;
}

std::string DefEnemy::modifierDesc() const {
    const auto [type, value1, value2, value3] = modifierInForce(*this);
    return getModifierDesc(type, value1, value2, value3);
}

std::string DefEnemy::getModifierDesc(int modifierType, double value1, double value2, double value3) {
    // An enemy without a modifier has an empty description, also at the platinum star, where
    // hasModifier() is still true.
    if (modifierType == NO_MODIFIER)
        return {};
    // The first value is shown as a localized text of its own and not as a number, so each value
    // used in the sheet needs an "enemy_modifier_" token. The rule fills in the other two
    // afterwards.
    const std::string multiplier = Localize("enemy_modifier_" + numberToText(value1));
    const std::string desc =
        fillPlaceholders(Globals::GameData->getEnemyModifierDef(modifierType).desc(), {{"[value1]", multiplier}});
    return ruleFor(modifierType, "modifierDesc").fillValues(desc, value2, value3);
}

} // namespace runevale
