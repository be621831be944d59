/*
 * Holds the behaviours behind the enemy skill types, and the factory that picks one by type. Each
 * works in two steps: reset reads the definition and fixes the figures, and apply later carries
 * them out, so reset must come first. Kinds built on EnemySkillAttack get a plain attack's damage
 * and dodge roll before their adjust runs, and keep its blow unless they override apply. The
 * others implement the two steps directly and skip the plain attack.
 */
#include "game/location/skills/EnemySkillKinds.h"

#include "Globals.h"
#include "Utils.h"
#include "engine/data/Numbers.h"
#include "game/CurrentBattle.h"
#include "game/Player.h"
#include "game/defs/DefEnemy.h"
#include "game/location/BattleDropMgr.h"
#include "game/location/GameLocation.h"
#include "game/location/ObstacleEnemy.h"
#include "game/location/skills/EnemySkillAttack.h"
#include "game/tiles/TileBoard.h"

namespace runevale {
namespace {

constexpr int KNOCK_OUT_DAMAGE = 9999;

// The percent is a whole figure, not a fraction: 40 at 25 gives 40 * 0.25 = 10.
int percentOf(double amount, double percent) {
    return toInt(amount * (percent * 0.01));
}

class EnemySkillCriticalAttack : public EnemySkillAttack {
    void adjust(const ObstacleEnemy&, const DefEnemySkill& skillDef) override {
        // Value1 is a multiplier here, not a percent: damage 20 with 1.5 becomes 30. The dodge
        // already rolled still stands.
        mDamage = toInt(mDamage * skillDef.Value1);
        mIsCritical = true;
    }
};

class EnemySkillStealHealth : public EnemySkillAttack {
    void adjust(const ObstacleEnemy&, const DefEnemySkill& skillDef) override {
        // Cuts the blow itself as well as the healing: damage 20 at 50 percent strikes for 10 and
        // restores 10.
        mDamage = percentOf(mDamage, skillDef.Value1);
    }

    void apply(ObstacleEnemy& enemy) override {
        EnemySkillAttack::apply(enemy);
        // A dodged blow restores nothing. One that lands gives the enemy the full mDamage,
        // whatever the hero really lost.
        if (!mPlayerDodged)
            enemy.modifyCurHp(mDamage);
    }
};

// The next three take no notice of armour or shield.

class EnemySkillRandomDamage : public EnemySkillAttack {
    void adjust(const ObstacleEnemy&, const DefEnemySkill& skillDef) override {
        // Rolled at reset, so damage() already reports the figure that will land. Values 5 and 8
        // give 5, 6, 7 or 8.
        mDamage = Utils::randomIntFromRangeInclusive(toInt(skillDef.Value1), toInt(skillDef.Value2));
    }
};

class EnemySkillExactDamage : public EnemySkillAttack {
    void adjust(const ObstacleEnemy&, const DefEnemySkill& skillDef) override { mDamage = toInt(skillDef.Value1); }
};

/// The hero escapes by the skill's own chance, shield or no shield.
class EnemySkillKnockOut : public EnemySkillAttack {
    void adjust(const ObstacleEnemy&, const DefEnemySkill& skillDef) override {
        mDamage = KNOCK_OUT_DAMAGE;
        // Replaces the roll made by reset. Value1 is the chance to escape, so a higher value
        // favours the hero.
        mPlayerDodged = Utils::chanceRoll(skillDef.Value1);
    }
};

class EnemySkillHealSelf : public EnemySkillAttack {
    // The percent kind overrides just this step; the rest of the healing is shared.
    virtual int healAmount(const ObstacleEnemy&, double value) const { return toInt(value); }

    void adjust(const ObstacleEnemy& enemy, const DefEnemySkill& skillDef) override {
        // Clears the plain damage that reset worked out, which damage() would otherwise report for
        // a skill that does not strike.
        mDamage = 0;
        mHealAmount = healAmount(enemy, skillDef.Value1);
    }

    // The base apply is left out on purpose of the zero damage: no attack animation, no dodge,
    // only the healing.
    void apply(ObstacleEnemy& enemy) override { enemy.modifyCurHp(mHealAmount); }

    int mHealAmount = 0;
};

class EnemySkillHealSelfPercent : public EnemySkillHealSelf {
    // An enemy with MaxHp 80 and a value of 25 heals 20, however much it has lost.
    int healAmount(const ObstacleEnemy& enemy, double value) const override { return percentOf(enemy.MaxHp, value); }
};

/// A plain attack followed by a change to the board, which lands even when the hero dodges.
class BoardSkill : public EnemySkillAttack {
protected:
    // The first value is read either as a background or as a letter code; each subclass uses the
    // reading that fits its board call.
    TileBgType bgType() const { return static_cast<TileBgType>(mValue1); }
    TileType letter() const { return letterOfCode(mValue1); }

    int mValue1 = 0;
    int mValue2 = 0;
    int mValue3 = 0;

private:
    virtual void change(TileGrid& board) const = 0;

    void adjust(const ObstacleEnemy&, const DefEnemySkill& skillDef) override {
        // Kept as members because change() is not given the definition.
        mValue1 = toInt(skillDef.Value1);
        mValue2 = toInt(skillDef.Value2);
        mValue3 = toInt(skillDef.Value3);
    }

    void apply(ObstacleEnemy& enemy) override {
        // The blow comes first, then the board changes, with no look at mPlayerDodged.
        EnemySkillAttack::apply(enemy);
        change(CurrentBattle::board());
    }
};

class EnemySkillCreateRandomTilesBgType : public BoardSkill {
    void change(TileGrid& board) const override { board.createRandomTilesOfBgType(bgType(), mValue2, mValue3); }
};

class EnemySkillCreateRowTilesBgType : public BoardSkill {
    void change(TileGrid& board) const override { board.createRowTilesOfBgType(bgType(), mValue2, mValue3); }
};

class EnemySkillCreateColumnTilesBgType : public BoardSkill {
    void change(TileGrid& board) const override { board.createColumnTilesOfBgType(bgType(), mValue2, mValue3); }
};

class EnemySkillCreateRandomTilesLetterType : public BoardSkill {
    void change(TileGrid& board) const override { board.createRandomTilesOfLetterType(letter(), mValue2); }
};

class EnemySkillConvertLetterTiles : public BoardSkill {
    // The second value is passed first and the first second, so swapping them in the data reverses
    // the conversion.
    void change(TileGrid& board) const override { board.convertLetterTiles(letterOfCode(mValue2), letter(), mValue3); }
};

class EnemySkillCreateRowTilesLetterType : public BoardSkill {
    void change(TileGrid& board) const override { board.createRowTilesOfLetterType(letter(), mValue2); }
};

class EnemySkillCreateColumnTilesLetterType : public BoardSkill {
    void change(TileGrid& board) const override { board.createColumnTilesOfLetterType(letter(), mValue2); }
};

// Has no blow and no dodge: apply touches only the board.
class EnemySkillDestroyCrystals : public IEnemySkill {
    void reset(const ObstacleEnemy&, const DefEnemySkill& skillDef) override { mCount = toInt(skillDef.Value1); }
    void apply(ObstacleEnemy&) override { CurrentBattle::board().destroyCrystals(mCount); }

    int mCount = 0;
};

class EnemySkillThrowGems : public IEnemySkill {
    void reset(const ObstacleEnemy& enemy, const DefEnemySkill& skillDef) override {
        // At least one gem is thrown: 3 gems at 10 percent come to 0.3, which is raised to 1.
        mGems = std::max(1, percentOf(enemy.EnemyDef->gems(), skillDef.Value1));
    }

    void apply(ObstacleEnemy&) override {
        CurrentBattle::location().battleDropManager()->createNewGemDropsFromHittingEnemy(mGems);
    }

    int mGems = 0;
};

class EnemySkillDoNothing : public IEnemySkill {
    void reset(const ObstacleEnemy&, const DefEnemySkill&) override {}
    void apply(ObstacleEnemy&) override {}
};

class EnemySkillSelfDestruct : public IEnemySkill {
protected:
    void reset(const ObstacleEnemy&, const DefEnemySkill&) override {}

    // Protected rather than private, so that the kind which also hurts the hero can call it.
    void apply(ObstacleEnemy& enemy) override {
        enemy.setSelfDestructed();
        // Written directly instead of through modifyCurHp, so the bar is refreshed by hand on the
        // next line.
        enemy.CurHp = 0;
        enemy.updateHpBar();
    }
};

/// The blast cannot be dodged, and takes no notice of armour or shield.
class EnemySkillSelfDestructDamagePlayer : public EnemySkillSelfDestruct {
    void reset(const ObstacleEnemy& enemy, const DefEnemySkill& skillDef) override {
        // Starts from the damage in the enemy's definition, not from
        // calculateActualDamageWillDoToPlayer as a plain attack does: 30 at 50 percent gives 15.
        mDamage = percentOf(enemy.EnemyDef->damage(), skillDef.Value1);
    }

    void apply(ObstacleEnemy& enemy) override {
        // The enemy is already marked and at zero when the hero takes the damage.
        EnemySkillSelfDestruct::apply(enemy);
        Globals::PlayerInstance->takeDamage(mDamage);
    }

    // Needed here because this kind does not inherit the damage() of EnemySkillAttack.
    int damage() const override { return mDamage; }

    int mDamage = 0;
};

} // namespace

// Each call makes a new object that the caller owns. A kind remembers the figures of its latest
// reset, so sharing one object between two prepared skills would let the second overwrite the
// first.
std::unique_ptr<IEnemySkill> createEnemySkill(EnemySkillType type) {
    using enum EnemySkillType;
    // There is no default label, which lets a compiler warn when a new type has no case.
    switch (type) {
    case ATTACK: return std::make_unique<EnemySkillAttack>();
    case CRITICAL_ATTACK: return std::make_unique<EnemySkillCriticalAttack>();
    case STEAL_HEALTH: return std::make_unique<EnemySkillStealHealth>();
    case RANDOM_DAMAGE: return std::make_unique<EnemySkillRandomDamage>();
    case EXACT_DAMAGE: return std::make_unique<EnemySkillExactDamage>();
    case HEAL_SELF: return std::make_unique<EnemySkillHealSelf>();
    case HEAL_SELF_PERCENT: return std::make_unique<EnemySkillHealSelfPercent>();
    case CREATE_RANDOM_TILES_BG_TYPE: return std::make_unique<EnemySkillCreateRandomTilesBgType>();
    case CREATE_ROW_TILES_BG_TYPE: return std::make_unique<EnemySkillCreateRowTilesBgType>();
    case CREATE_COLUMN_TILES_BG_TYPE: return std::make_unique<EnemySkillCreateColumnTilesBgType>();
    case CREATE_RANDOM_TILES_LETTER: return std::make_unique<EnemySkillCreateRandomTilesLetterType>();
    case CONVERT_TILES_LETTER: return std::make_unique<EnemySkillConvertLetterTiles>();
    case CREATE_ROW_TILES_LETTER: return std::make_unique<EnemySkillCreateRowTilesLetterType>();
    case CREATE_COLUMN_TILES_LETTER: return std::make_unique<EnemySkillCreateColumnTilesLetterType>();
    case DESTROY_CRYSTALS: return std::make_unique<EnemySkillDestroyCrystals>();
    case THROW_GEMS: return std::make_unique<EnemySkillThrowGems>();
    case DO_NOTHING: return std::make_unique<EnemySkillDoNothing>();
    case SELF_DESTRUCT: return std::make_unique<EnemySkillSelfDestruct>();
    case SELF_DESTRUCT_DAMAGE_PLAYER: return std::make_unique<EnemySkillSelfDestructDamagePlayer>();
    case KNOCK_OUT: return std::make_unique<EnemySkillKnockOut>();
    case NONE: break;
    }
    // Reached by NONE and by a number cast to the enum that matches no case, so callers must
    // expect null.
    return nullptr;
}

} // namespace runevale
