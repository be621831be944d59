#pragma once

#include "framework/DefDataManager.h"
#include "tools/gamedata/Problems.h"

#include <fmt/format.h>

#include <array>
#include <optional>

// What several of the checks share.

namespace runevale::gamedata {

/// One of the four kinds of enemy, with its sheets.
struct EnemyKind {
    EnemyType type;
    ObstacleType obstacle;
    std::string_view sheet;
    /// What the names of its skill sheet, texts and pictures start with.
    std::string_view prefix;
    DefTable<DefEnemy> DefDataManager::*table;
};

inline constexpr std::array<EnemyKind, 4> ENEMY_KINDS{{
    {EnemyType::NORMAL, ObstacleType::ENEMY, "enemies", "enemy", &DefDataManager::mEnemyDefs},
    {EnemyType::MINIBOSS, ObstacleType::MINIBOSS, "minibosses", "miniboss", &DefDataManager::mMinibossDefs},
    {EnemyType::BOSS, ObstacleType::BOSS, "bosses", "boss", &DefDataManager::mBossDefs},
    {EnemyType::CHALLENGE, ObstacleType::CHALLENGE_ENEMY, "challenge_enemies", "challenge_enemy",
     &DefDataManager::mChallengeEnemyDefs},
}};

/// Null for what is not an enemy.
const EnemyKind* enemyKindOf(ObstacleType obstacle);

/// The four shops, numbered as in the names of their reward icons.
enum class Shop { Upgrades = 1, Books, Consumables, Special };

/// What a stage's `SpecialUnlocks` opens, if it opens part of a shop.
struct ShopTier {
    Shop shop;
    int tier;

    static std::optional<ShopTier> parse(std::string_view specialUnlocks);
    std::string keyword() const;
};

/// The ids that the game's code relies on are there.
template <class Def>
void requireIds(const Place& sheet, const DefTable<Def>& table, int first, int last) {
    for (int id = first; id <= last; ++id)
        sheet.require(table.contains(id), fmt::format("the game needs a row with id {}", id));
}

/// Those ids are there, and no others, which would mean nothing to the game.
template <class Def>
void requireOnlyIds(const Place& sheet, const DefTable<Def>& table, int first, int last) {
    requireIds(sheet, table, first, last);
    for (const auto& [id, record] : table)
        sheet.require(id >= first && id <= last, fmt::format("id {} is not one of {} to {}", id, first, last));
}

bool requireRange(const Place& row, std::string_view column, double value, int min, int max);
bool requireAtLeast(const Place& row, std::string_view column, double value, int min);
void requireWeight(const Place& row, int weight);
void requireHeroStat(const Place& row, const std::string& name);
/// The game's own audit, and the limits that it leaves unchecked.
void requireSoundSkill(const Place& row, const DefEnemySkill& skill);

/// `name` is a statistic that story play raises.
std::optional<GameStatType> requireStoryStat(const Place& row, const std::string& name);
void requireStatIcon(const Place& row, GameStatType stat);

} // namespace runevale::gamedata
