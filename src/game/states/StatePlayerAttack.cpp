/*
 * Carries out one attack with the submitted word. enter() counts the letters and starts the
 * animation; after the wind-up update() calls executePlayerAction(), which strikes, chooses the
 * next state and applies the crystals, and after a short follow-through update() returns that
 * state. In real time a word that does not kill acts at once, inside enter(). A set mNextState
 * also marks the action as done, so reset() has to run before each entry.
 */
#include "game/states/StatePlayerAttack.h"

#include "Constants.h"
#include "Globals.h"
#include "Utils.h"
#include "engine/data/Error.h"
#include "engine/data/Numbers.h"
#include "framework/PlayerDataManager.h"
#include "game/CurrentBattle.h"
#include "game/GameSettings.h"
#include "game/Player.h"
#include "game/StatusEffectType.h"
#include "game/location/GameLocation.h"
#include "game/location/ObstacleEnemy.h"
#include "game/location/PlayerSprite.h"
#include "game/scenes/game/SceneGame.h"
#include "game/states/AttackHealing.h"
#include "game/tiles/TileBoard.h"
#include "game/ui/battle/CmpGameHud.h"
#include "game/ui/battle/CmpPlayerHud.h"
#include "game/ui/battle/StatusEffectManager.h"

#include <fmt/format.h>

namespace runevale {
namespace {

/// When the blow lands in the hero's animation.
constexpr double WIND_UP_SECONDS = 0.35;
constexpr double FOLLOW_THROUGH_SECONDS = 0.1;

WordDetails& word() {
    return CurrentBattle::board().WordDetailsInstance();
}

bool isRealTime() {
    return Globals::CurrentGameSettings->RealTime;
}

// False when no enemy is faced, so in real time a word played at any other obstacle acts at once.
bool wordKillsEnemy() {
    const ObstacleEnemy* enemy = ObstacleEnemy::current();
    return enemy && enemy->calculateActualDamageDoneToEnemy(word().TotalDamage) >= enemy->CurHp;
}

void announceCriticalHit() {
    Utils::logInfo("player attacking, CRITICAL HIT");
    CurrentBattle::hud().showPlayerCritical();
    Globals::PlayerData->modifyStat(GameStatType::NUM_CRITICAL_ATTACKS, 1);
}

/// The obstacle is passed in because a gem sack may hand over to the next one as it is struck.
void strike(ObstacleBase& obstacle) {
    Player& hero = *Globals::PlayerInstance;
    const bool isCritical = hero.StatNextHitCritical > 0;
    if (isCritical)
        announceCriticalHit();

    // The statistics, healing and score below use the value returned here rather than the word's
    // own total.
    const int dealt = obstacle.wordPlayed(word().TotalDamage, isCritical);
    word().modifyStats(dealt);
    if (Constants::isDesktopOrWeb())
        CurrentBattle::hud().updateRecentWords();
    Utils::logInfo(fmt::format("Player will do {} damage for matching {} tiles", dealt, word().NumLetters));

    if (obstacle.isEnemyType()) {
        if (const int healing = healingFromAttack(hero, word(), dealt, obstacle.dead()); healing > 0)
            hero.modifyCurHp(healing);
        if (Globals::CurrentGameSettings->HasScoring)
            CurrentBattle::scene().addScore(word().calculateScore(isCritical, obstacle.dead(), dealt));
    }
    // Rolled once this blow is settled: the result replaces the one just used and holds for the
    // next strike.
    hero.StatNextHitCritical = Utils::chanceRoll(hero.StatCriticalChance) ? 1 : 0;
}

/// Returns whether there was anything to add.
bool addCrystalTurns(StatusEffectType effect, int turnsPerCrystal, double crystals) {
    if (crystals <= 0)
        return false;
    // With 3 turns per crystal and a sum of 2, the effect gets 6 turns. The sum may be fractional,
    // so it is converted only after multiplying.
    CurrentBattle::hud().statusEffectMgr()->addStatusEffect(effect, toInt(turnsPerCrystal * crystals));
    return true;
}

void applyCrystalEffects() {
    Player& hero = *Globals::PlayerInstance;
    const auto sums = word().crystalEffects();
    // The sum is a percentage of MaxHp: 15 with a maximum of 200 heals 30.
    if (sums[WordDetails::HEAL_PERCENT] > 0)
        hero.modifyCurHp(hero.MaxHp * sums[WordDetails::HEAL_PERCENT] * 0.01);
    addCrystalTurns(StatusEffectType::STEAL_HEALTH_BONUS, hero.StatStatusEffectStealHealthNumTurns,
                    sums[WordDetails::STEAL_HEALTH]);

    const bool shielded =
        addCrystalTurns(StatusEffectType::SHIELD, hero.StatStatusEffectShieldNumTurns, sums[WordDetails::SHIELD]);
    if (ObstacleEnemy* enemy = ObstacleEnemy::current(); enemy && shielded) {
        // The enemy worked its next blow out before there was a shield.
        CurrentBattle::hud().playerHud()->recalculateDamagePreview();
        enemy->resetSelectedSkill();
    }
    addCrystalTurns(StatusEffectType::DAMAGE_INCREASE, hero.StatStatusEffectDamageIncreaseNumTurns,
                    sums[WordDetails::DAMAGE_INCREASE]);
}

} // namespace

// The bonus rises in two slopes and then jumps: 3, 4 and 5 letters give 0, 5 and 10; 6, 7 and 8
// give 20, 40 and 60; 9 or more give 100. Dividing by 2.0 keeps the fraction that the middle
// lengths need.
double StatePlayerAttack::crystalBonusForLength(int numLetters) {
    if (numLetters <= 5)
        return Utils::lerp(0, 10, (numLetters - 3) / 2.0);
    if (numLetters <= 8)
        return Utils::lerp(20, 60, (numLetters - 6) / 2.0);
    return 100;
}

void StatePlayerAttack::reset() {
    mTimer.start(WIND_UP_SECONDS);
    mNextState = StateType::NO_CHANGE;
}

StateType StatePlayerAttack::enter() {
    if (!CurrentBattle::facing(ObstacleType::GEM_SACK))
        CurrentBattle::board().darkenTiles(true);
    const int numLetters = word().NumLetters;
    // An empty word stops here, before any statistic or spawn chance is touched.
    if (numLetters < 1)
        throw Error("StatePlayerAttack enter() called but only 1 tile was matched - what happened?");

    Globals::PlayerInstance->NextCrystalBonusSpawnChance += crystalBonusForLength(numLetters);
    Globals::PlayerData->modifyStat(GameStatType::LETTERS_USED, numLetters);
    if (Globals::PlayerData->modifyStatIfLarger(GameStatType::LONGEST_WORD, numLetters))
        CurrentBattle::scene().BeatPreviousLongestWord = true;

    // Against the clock only a killing blow is worth waiting for.
    if (isRealTime() && !wordKillsEnemy()) {
        // This sets mNextState, so update() only has to hand that state on and does not strike a
        // second time.
        executePlayerAction();
        mTimer.start(0);
    }
    CurrentBattle::heroSprite().playAnimation(PlayerAnimationType::ATTACK);
    return StateType::NO_CHANGE;
}

StateType StatePlayerAttack::update(double elapsed) {
    if (!mTimer.passes(elapsed))
        return StateType::NO_CHANGE;
    // The timer runs twice, 0.35 seconds before the blow and 0.1 after it; a state already chosen
    // means the second run is over.
    if (mNextState != StateType::NO_CHANGE)
        return mNextState;
    executePlayerAction();
    mTimer.start(FOLLOW_THROUGH_SECONDS);
    return StateType::NO_CHANGE;
}

void StatePlayerAttack::executePlayerAction() {
    // The default, which the checks below may replace. Death is tested last and therefore outranks
    // the word's damage.
    mNextState = StateType::REPLACE_TILES;
    // While the hero still walks nothing is struck, but the turn updates and crystals below go
    // ahead.
    if (!CurrentBattle::location().PlayerWalking)
        strike(CurrentBattle::obstacle());

    if (!isRealTime()) {
        // Updated after the blow, which could still use both effects, and before
        // applyCrystalEffects(), so turns won by this word are not touched yet.
        for (const StatusEffectType effect : {StatusEffectType::DAMAGE_INCREASE, StatusEffectType::STEAL_HEALTH_BONUS})
            CurrentBattle::hud().statusEffectMgr()->updateTurnBased(effect);
        if (word().TotalDamageToPlayer > 0)
            mNextState = StateType::PLAYER_TAKE_WORD_DAMAGE;
    }
    // A fallen hero gets no crystal effects, so a healing crystal cannot bring him back.
    if (Globals::PlayerInstance->CurHp <= 0)
        mNextState = StateType::PLAYER_DEATH;
    else
        applyCrystalEffects();
}

} // namespace runevale
