/*
 * Flies, bounces and cashes in a single reusable drop. A flight starts in reset, which picks the
 * record, the look and the ground line and then rolls a start speed; update moves the drop until
 * its bounces die down, after which it lies still. giveReward turns the record's id into a potion,
 * a status effect or gems, and hide takes the drop off the juggler until the next reset. reset
 * must come first, since the record that giveReward reads is null before it.
 */
#include "game/location/BattleDrop.h"

#include "Globals.h"
#include "LayoutConstants.h"
#include "PlaySound.h"
#include "Utils.h"
#include "engine/data/Error.h"
#include "engine/data/Numbers.h"
#include "engine/display/Juggler.h"
#include "engine/display/TextureAtlas.h"
#include "framework/DefDataManager.h"
#include "framework/ui/UiTheme.h"
#include "game/Player.h"
#include "game/scenes/game/SceneGame.h"
#include "game/ui/battle/CmpGameHud.h"
#include "game/ui/battle/StatusEffectManager.h"

#include <cmath>
#include <fmt/format.h>

namespace runevale {
namespace {

// In points a second squared. It is positive because y grows downwards, so upward speeds are
// negative.
constexpr double GRAVITY = 750;
/// Applied once a frame, whatever its length.
constexpr double FRICTION_X = 0.983;
/// The share of its speed that a bounce keeps.
constexpr double FRICTION_Y = 0.82;
// A bounce that would leave the ground slower than this ends the motion.
constexpr double MIN_VELOCITY_Y = 2;
constexpr int GROUND_MARGIN = 7;

/// The ranges of the start speeds, in points a second.
struct Throw {
    int leftChance;
    int minX, maxXLeft, maxXRight;
    int minY, maxY;
};
constexpr Throw ORDINARY_THROW{.leftChance = 30, .minX = 30, .maxXLeft = 40, .maxXRight = 80, .minY = 110, .maxY = 225};
constexpr Throw WIDE_THROW{.leftChance = 50, .minX = 0, .maxXLeft = 110, .maxXRight = 110, .minY = 110, .maxY = 320};

} // namespace

BattleDrop::BattleDrop(SceneGame* gameScene)
    : MultiAnimationClip(Globals::Theme->Atlas->getTexture("drop_1_0001")), mGameScene(gameScene) {
    setTouchable(false);
}

void BattleDrop::reset(BattleDropType type, Point start, int value, Source source) {
    mBattleDropDef = &Globals::GameData->getBattleDropDef(static_cast<int>(type));
    mValue = value;
    mSource = source;

    juggler().add(this);
    stop();
    play(mBattleDropDef->getIdleAnimationName());
    readjustSize();
    // The resting y of the sprite's top edge. It depends on the height, so it has to follow play
    // and readjustSize, which fit the sprite to the new record's picture.
    mGroundY =
        toInt(LayoutConstants::LOCATION_TOP_BG_Y + LayoutConstants::LOCATION_TOP_BG_HEIGHT - height() - GROUND_MARGIN);
    setPosition(start.x, start.y);
    throwUp();
}

void BattleDrop::throwUp() {
    // Drops from a hit and from a gem sack both fly wide.
    const Throw& range = mSource == Source::EnemyDeath ? ORDINARY_THROW : WIDE_THROW;
    mVelocity.x = Utils::chanceRoll(range.leftChance) ? -Utils::randomIntFromRangeInclusive(range.minX, range.maxXLeft)
                                                      : Utils::randomIntFromRangeInclusive(range.minX, range.maxXRight);
    mVelocity.y = -Utils::randomIntFromRangeInclusive(range.minY, range.maxY);
    mUpdatePhysics = true;
}

void BattleDrop::update(double elapsed) {
    if (!mUpdatePhysics)
        return;
    mVelocity.x *= FRICTION_X;
    mVelocity.y += GRAVITY * elapsed;
    moveBy(mVelocity.x * elapsed, mVelocity.y * elapsed);
    // A landing counts only while the drop is falling; one that is still rising from the ground
    // line is left alone.
    if (y() < mGroundY || mVelocity.y <= 0)
        return;

    setY(mGroundY);
    // Landing at 100 it leaves at -82, the next time at about -67, and so on until the speed falls
    // below the minimum.
    mVelocity.y *= -FRICTION_Y;
    if (std::abs(mVelocity.y) < MIN_VELOCITY_Y) {
        mVelocity = {};
        setX(toInt(x()));
        mUpdatePhysics = false;
    }
}

void BattleDrop::giveReward() {
    Player& hero = *Globals::PlayerInstance;
    const auto type = static_cast<BattleDropType>(mBattleDropDef->DefId);
    const auto giveEffect = [this](int turns) {
        mGameScene->gameHud()->statusEffectMgr()->addStatusEffect(mBattleDropDef->Data, turns);
    };
    switch (type) {
    case BattleDropType::HEALTH_POTION:
    case BattleDropType::PURIFY_POTION: return hero.giveConsumable(mBattleDropDef->Data);
    case BattleDropType::STATUS_EFFECT_DAMAGE: return giveEffect(hero.StatStatusEffectDamageIncreaseNumTurns);
    case BattleDropType::STATUS_EFFECT_SHIELD: return giveEffect(hero.StatStatusEffectShieldNumTurns);
    case BattleDropType::STATUS_EFFECT_STEAL_HEALTH: return giveEffect(hero.StatStatusEffectStealHealthNumTurns);
    default: break;
    }
    // The ids 4 to 6 have no enumerator but are coins too, so coins are recognised by range and
    // not by a case.
    if (type < BattleDropType::GEMS || type > BattleDropType::LARGEST_GEMS)
        throw Error(fmt::format("BattleDrop.giveReward tried to give a reward for drop with an unknown def ID: {}",
                                mBattleDropDef->DefId));
    giveGems();
}

void BattleDrop::giveGems() {
    // Gems from a sack are also reported to the scene; those from a hit are booked like those from
    // a kill.
    if (mSource == Source::GemSack) {
        Globals::PlayerInstance->awardGems(mValue);
        mGameScene->addGemsGemSack(mValue);
    } else {
        Globals::PlayerInstance->awardGemsFromMonsterKill(mValue);
    }
    playSound("gem_pickup");
}

void BattleDrop::hide() {
    IsActive = false;
    stop();
    juggler().remove(this);
}

} // namespace runevale
