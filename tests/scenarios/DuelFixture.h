/*
 * Sets up a battle whose damage, rewards and board are known numbers, so that scenario tests can
 * state exact results. A test calls begin first, which rewrites enemy definition 1 in the shared
 * game data, starts the walk, and then resets the hero and lays the letters. After that the test
 * changes single stats, skills or tiles and can read the board back as text.
 */
#pragma once

#include "game/location/ObstacleEnemy.h"
#include "game/tiles/LetterTile.h"
#include "game/tiles/TileBoard.h"
#include "tests/support/game/BattleGame.h"

#include <gmock/gmock.h>

namespace runevale {

// Skills made here all weigh 10, so those in one list have equal weights until a test changes
// WeightedChance.
inline DefEnemySkill skill(EnemySkillType type, double value1 = 0, double value2 = 0, double value3 = 0) {
    DefEnemySkill def;
    def.NameToken = "0";
    def.SkillTypeDefId = type;
    def.Value1 = value1;
    def.Value2 = value2;
    def.Value3 = value3;
    def.WeightedChance = 10;
    def.MaxUses = DefEnemySkill::UNLIMITED_USES;
    return def;
}

/// A fight with nothing left to luck: the hero, without bonuses, against an enemy that has just the given skills.
class Duel : public BattleGame {
public:
    static constexpr int HERO_HP = 150;
    static constexpr int ENEMY_HP = 1000;
    static constexpr int ENEMY_DAMAGE = 10;
    static constexpr std::string_view LETTERS = "CATSE ROUND LIMPB";

    explicit Duel(Edition edition = Edition::Desktop) : BattleGame(edition) {}

    void begin(std::vector<DefEnemySkill> skills = {skill(EnemySkillType::DO_NOTHING)},
               StageStarType star = StageStarType::FINISH_STAGE) {
        DefEnemy& def = Globals::GameData->mEnemyDefs.at(1);
        def.SkillDefs = std::move(skills);
        def.MaxHp = ENEMY_HP;
        def.TurnBasedDamage = ENEMY_DAMAGE;
        def.BaseGems = 50;
        def.ModifierTypeDefId = DefEnemy::NO_MODIFIER;
        walk("E1,E1,G", star);
        // Assigning through the base replaces the whole PlayerStats part at once: a field not
        // named here falls back to its default, while what the hero declares beyond that base is
        // untouched.
        static_cast<PlayerStats&>(hero()) = {.StatDamageMultiplier = 1};
        hero().CurHp = hero().MaxHp = HERO_HP;
        waitForTurn();
        setBoard(LETTERS);
    }

    static ObstacleEnemy& enemy() { return *ObstacleEnemy::current(); }
    const WordDetails& word() const { return board().WordDetailsInstance(); }
    LetterTile& tile(int column, int row) const { return *board().tileAt(column, row); }

    template <class Test>
    int countTiles(Test test) const {
        return static_cast<int>(std::ranges::count_if(board().Tiles(), test));
    }
    int count(TileBgType bgType) const {
        return countTiles([=](const LetterTile* tile) { return tile->bgType() == bgType; });
    }
    /// In the form that `setBoard` takes.
    std::string letters() const {
        return picture([](const LetterTile& tile) { return letterString(tile.tileType()).front(); });
    }
    /// Likewise, with the number of each background.
    std::string backgrounds() const {
        return picture([](const LetterTile& tile) { return static_cast<char>('0' + static_cast<int>(tile.bgType())); });
    }

private:
    // Takes a plain function pointer, so the lambdas passed in cannot capture anything. Rows run
    // from the top with one space between them: with LETTERS on the board the L of "LIMPB" is
    // column 0, row 2.
    std::string picture(char (*symbolOf)(const LetterTile&)) const {
        std::string text;
        for (int row = 0; row < LayoutConstants::TILES_HIGH; ++row) {
            text += row > 0 ? " " : "";
            for (int column = 0; column < LayoutConstants::TILES_WIDE; ++column)
                text += symbolOf(tile(column, row));
        }
        return text;
    }
};

} // namespace runevale
