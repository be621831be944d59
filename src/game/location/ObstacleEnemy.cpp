/*
 * Plays out the fight with an enemy, from loading its definition and skills to its death. A word
 * becomes damage, the damage changes the hit points, and the result leads either to a hit effect
 * or to the death effects and loot. Counting the kill, giving rewards and moving on are a separate
 * step, handleDeath(). One object serves many enemies, so whatever belongs to a single fight must
 * be set again in resetEnemy(). Delayed tints and flashes are all tied to mEffects, through which
 * stop() cancels them.
 */
#include "game/location/ObstacleEnemy.h"

#include "Constants.h"
#include "Globals.h"
#include "PlaySound.h"
#include "Utils.h"
#include "analytics/flox/FloxEventType.h"
#include "analytics/flox/FloxLog.h"
#include "engine/data/Numbers.h"
#include "engine/display/Juggler.h"
#include "engine/display/MultiAnimationClip.h"
#include "framework/PlayerDataManager.h"
#include "game/GameSettings.h"
#include "game/Player.h"
#include "game/defs/DefEnemy.h"
#include "game/defs/DefStage.h"
#include "game/location/EnemyLoot.h"
#include "game/location/GameLocation.h"
#include "game/location/LocationAnimationManager.h"
#include "game/location/ObstacleManager.h"
#include "game/location/skills/EnemySkillManager.h"
#include "game/scenes/game/SceneGame.h"
#include "game/tiles/TileBoard.h"
#include "game/ui/battle/CmpGameHud.h"
#include "game/ui/battle/CmpPlayerHud.h"

#include <fmt/format.h>

namespace runevale {
namespace {

constexpr Color HIT_TINT = 0xFF0000;
constexpr double HIT_TINT_DELAY_SECONDS = 0.04;
constexpr double HIT_TINT_SECONDS = 0.08;
constexpr int NUM_FLASH_STEPS = 8;
constexpr double FLASH_STEP_SECONDS = 0.04;
constexpr double FLASH_BRIGHTNESS = 0.6;
constexpr double MIN_HP_CHANGE = 0.001;
constexpr double DARKEST_HOUR_HP_PERCENT = 20;
/// In percent, for a killing word that does the enemy's full hit points.
constexpr double MAX_OVERKILL_CRYSTAL_BONUS = 50;

void addToStat(GameStatType stat, int amount = 1) {
    Globals::PlayerData->modifyStat(stat, amount);
}

void logEvent(std::string_view name, std::string_view value = {}) {
    if (Constants::LOG_ANALYTICS)
        FloxLog::logEvent(name, value);
}

void playVictoryJingle() {
    if (BattleAssets::musicIsOn())
        BattleAssets::endBossMusicWith(BattleAssets::BOSS_WIN_MUSIC);
}

// The jingle belongs to battles with a stage; elsewhere the kill is only logged, without a stage
// name.
void celebrateBigKill(std::string_view eventName) {
    if (const DefStage* stage = Globals::CurrentGameSettings->StageDef) {
        logEvent(eventName, fmt::format("Stage_{}", stage->DefId));
        playVictoryJingle();
    } else {
        logEvent(eventName);
    }
}

ObstacleType obstacleTypeOf(EnemyType type) {
    switch (type) {
    case EnemyType::MINIBOSS: return ObstacleType::MINIBOSS;
    case EnemyType::BOSS: return ObstacleType::BOSS;
    case EnemyType::CHALLENGE: return ObstacleType::CHALLENGE_ENEMY;
    default: return ObstacleType::ENEMY;
    }
}

// Outside real time the limit is 0, which means no time bar and no countdown in ObstacleBase.
double timeLimitOf(const DefEnemy& enemyDef) {
    return Globals::CurrentGameSettings->RealTime ? enemyDef.AttackIntervalS : 0;
}

} // namespace

// Null when there is no current obstacle or when it is of another kind, such as a chest.
ObstacleEnemy* ObstacleEnemy::current() {
    return dynamic_cast<ObstacleEnemy*>(Globals::CurObstacle);
}

// The type given here is provisional, as resetEnemy() sets the one that fits the definition. The
// hit point bar has to be asked for now, because later resets cannot add it.
ObstacleEnemy::ObstacleEnemy(SceneGame* gameScene, EnemySkillManager* skillManager, const DefEnemy& enemyDef)
    : ObstacleBase(gameScene, ObstacleType::ENEMY, enemyDef.maxHp(), timeLimitOf(enemyDef), true), EnemyDef(&enemyDef),
      mEnemySkillManager(skillManager), mRealTime(Globals::CurrentGameSettings->RealTime) {}

void ObstacleEnemy::resetEnemy(const DefEnemy& enemyDef) {
    EnemyDef = &enemyDef;
    ++enemyDef.enemyData().NumEncounteredByPlayer;
    internalReset(enemyDef.idleAnimationName(), enemyDef.maxHp(), timeLimitOf(enemyDef), true);
    setObstacleType(obstacleTypeOf(enemyDef.Type));
    mSelfDestructed = false;
    mNumTurns = 0;
    mSelectedSkillInst = nullptr;

    const DefStage* challenge = Globals::CurrentGameSettings->stageAtStar(StageStarType::CHALLENGE);
    // Held in a member because a pointer to it is handed to the skill manager below; a local copy
    // would be gone when this method returns. Without a challenge stage it is empty and null is
    // passed instead.
    mChallengeSkillDef = challenge ? challenge->challengeSkill() : std::nullopt;
    if (mChallengeSkillDef)
        mChallengeSkillDef->EnemyDefId = enemyDef.DefId;
    mSkillInsts =
        mEnemySkillManager->getSkillInsts(enemyDef.SkillDefs, mChallengeSkillDef ? &*mChallengeSkillDef : nullptr);
    if (mSkillInsts.empty())
        Utils::logError("ObstacleEnemy.resetEnemy couldn't find any valid skills");
}

void ObstacleEnemy::stop() {
    // Cancelled before the colours are put back, or a waiting step could tint the picture again.
    mEffects.cancelOwned();
    // startFlashing() schedules a step only from 0, so a count left over from cancelled steps
    // would keep the enemy from ever flashing again.
    mNumFlashes = 0;
    mImage->setColor(WHITE);
    mImage->setBrightness(0);
    ObstacleBase::stop();
}

int ObstacleEnemy::calculateActualDamageDoneToEnemy(double effectAmount) const {
    return EnemyDef->calculateActualDamage(toInt(effectAmount),
                                           gameLocation().tileBoardInstance()->WordDetailsInstance());
}

// The preview shows what the enemy would really lose. When nothing would get through, the old
// preview is taken away rather than left standing.
void ObstacleEnemy::setDamagePreview(int damage) {
    if (!player().StatPreviewDamageToEnemy)
        return;
    if (const int actualDamage = calculateActualDamageDoneToEnemy(damage); actualDamage > 0)
        ObstacleBase::setDamagePreview(actualDamage);
    else
        clearDamagePreview();
}

int ObstacleEnemy::wordPlayed(double effectAmount, bool isCritical) {
    mGameScene->incrementNumTurns();
    const int damage = calculateActualDamageDoneToEnemy(effectAmount);
    // Read before the blow lands, since afterwards a kill by one word could not be told from one
    // by several.
    const bool wasUnhurt = toInt(CurHp) == toInt(MaxHp);
    takeDamage(damage);

    if (dead()) {
        if (wasUnhurt) {
            addToStat(GameStatType::ENEMIES_KILLED_ONE_WORD);
            logEvent(FloxEventType::ONE_WORD_ENEMY_KILL);
        }
        // The whole blow counts as overkill; scores and bonuses are balanced for that.
        onDeath(damage);
        hide();
    } else {
        showHit(damage, isCritical);
    }

    int& damageDealtTo = EnemyDef->enemyData().DamageDealtTo;
    // This total grows over many fights, and plain signed addition would be undefined once it
    // passed the range of int.
    damageDealtTo = wrappingAdd(damageDealtTo, damage);
    giveHitBonuses(damage);
    addToStat(GameStatType::DAMAGE_DEALT, damage);
    return damage;
}

void ObstacleEnemy::takeDamage(double damage) {
    const int amount = toInt(damage);
    // Compared while the old hit points are still there: 12 damage against 12 left is an exact
    // kill.
    if (toInt(CurHp) == amount)
        addToStat(GameStatType::NUM_ENEMIES_KILLED_EXACT_DAMAGE);
    modifyCurHp(-amount);
    Utils::logInfo(fmt::format("Enemy took {} damage, HP: {}/{}", amount, numberToText(CurHp), numberToText(MaxHp)));

    // Hit points can be fractions, so anything from 0.5 up to just under 1.5 counts as one left.
    if (roundHalfUp(CurHp) == 1)
        addToStat(GameStatType::NUM_ENEMIES_LEFT_WITH_ONE_HP);
    if (amount <= 0)
        addToStat(GameStatType::NUM_TIMES_DID_ZERO_DAMAGE);
    if (Globals::PlayerData->modifyStatIfLarger(GameStatType::HIGHEST_WORD_DAMAGE, amount))
        mGameScene->BeatPreviousHighestWordDamage = true;
}

// Takes damage as a negative amount and healing as a positive one. With 18 of 20 hit points, 5
// more gives 23, which is cut to 20. The bar is redrawn only for a real change, but the HUD is
// told the amount asked for, here 5, each time.
void ObstacleEnemy::modifyCurHp(double amount) {
    const double oldHp = std::exchange(CurHp, std::max(0.0, CurHp + amount));
    if (std::abs(CurHp - oldHp) > MIN_HP_CHANGE) {
        CurHp = std::min(CurHp, MaxHp);
        updateHpBar();
        if (Constants::isDesktopOrWeb())
            gameHud().updateEnemyHp();
    }
    gameHud().showEnemyHpModified(amount);
}

void ObstacleEnemy::showHit(int damage, bool isCritical) {
    playSound(isCritical ? "enemy_take_critical_damage" : "enemy_take_damage");
    if (damage <= 0)
        return;
    Juggler& clock = mGameScene->battleJuggler();
    clock.delayCall({&mEffects, [this] { mImage->setColor(HIT_TINT); }}, HIT_TINT_DELAY_SECONDS);
    clock.delayCall({&mEffects, [this] { mImage->setColor(WHITE); }}, HIT_TINT_DELAY_SECONDS + HIT_TINT_SECONDS);
}

void ObstacleEnemy::giveHitBonuses(int damage) {
    EnemyLoot(*EnemyDef, *gameLocation().battleDropManager()).dropGemsOnHit(damage);

    const int leechPercent = player().StatDarkestHourLifeLeechPercent;
    if (damage > 0 && leechPercent > 0 && player().hpPercent() < DARKEST_HOUR_HP_PERCENT) {
        // Raised to at least 1 so that weak words heal too: 1 damage at 5 percent would give only
        // 0.05.
        const double leech = std::max(1.0, damage * (leechPercent * 0.01));
        Utils::logInfo(fmt::format("Player converting {}% damage to health due to darkest hour skill, will heal for {}",
                                   leechPercent, numberToFixedText(leech, 0)));
        player().modifyCurHp(toInt(leech) + 1);
    }
}

void ObstacleEnemy::onDeath(int overkill) {
    GameLocation& location = gameLocation();
    location.tileBoardInstance()->WordDetailsInstance().OverKillDamage = overkill;
    addToStat(GameStatType::OVERKILL_DAMAGE, overkill);
    // The bonus grows with the blow against full hit points: 30 damage to an enemy of 40 adds
    // 37.5, and 40 or more adds the limit of 50. It is added to the chance already saved up.
    player().NextCrystalBonusSpawnChance += Utils::lerp(0, MAX_OVERKILL_CRYSTAL_BONUS, std::min(1.0, overkill / MaxHp));

    location.animationManager()->playEnemyDeathAnimation();
    playSound("enemy_death");
    mGameScene->closeEnemyInfoCallout();
    gameHud().playerHud()->clearDamagePreview();
    if (Globals::CurrentGameSettings->GameMode == GameModeType::ARENA)
        gameHud().playerHud()->updateSkullLabel();

    EnemyLoot loot(*EnemyDef, *location.battleDropManager());
    loot.dropGems();
    loot.rollItem(location.obstacleManagerInstance()->enemiesKilledCurrentDifficulty());
}

// The obstacle manager counts the enemy in any case, but statistics and rewards are held back when
// it destroyed itself or the caller wants none.
void ObstacleEnemy::handleDeath(bool giveRewards, bool manualDestroy) {
    gameLocation().obstacleManagerInstance()->incrementNumEnemiesKilled();
    if (Constants::isDesktopOrWeb())
        gameHud().setObstacleDetails(nullptr);
    if (giveRewards && !mSelfDestructed) {
        countKill();
        mGameScene->giveRewardsEnemyDeath(*EnemyDef);
    }
    // Comes last because it asks for the next obstacle, and a reset of this object would exchange
    // the EnemyDef used above.
    ObstacleBase::handleDeath(giveRewards, manualDestroy);
}

void ObstacleEnemy::countKill() {
    ++EnemyDef->enemyData().NumDefeatedByPlayer;
    addToStat(GameStatType::ENEMIES_KILLED);
    switch (EnemyDef->Type) {
    case EnemyType::MINIBOSS:
        addToStat(GameStatType::MINIBOSSES_KILLED);
        celebrateBigKill(FloxEventType::MINIBOSS_KILLED);
        break;
    case EnemyType::BOSS:
        addToStat(GameStatType::BOSSES_KILLED);
        // Outside story mode a boss ends the current difficulty.
        if (Globals::CurrentGameSettings->GameMode != GameModeType::STORY)
            mGameScene->difficultyCompleted();
        celebrateBigKill(FloxEventType::BOSS_KILLED);
        break;
    case EnemyType::CHALLENGE: addToStat(GameStatType::CHALLENGE_ENEMIES_KILLED); break;
    case EnemyType::NORMAL: break;
    }
}

// Any other attack type plays no effect.
void ObstacleEnemy::playAttackAnimation() {
    if (EnemyDef->AttackAnimationType == "HIT")
        gameLocation().animationManager()->playEnemyAttackHitAnimation();
    else if (EnemyDef->AttackAnimationType == "BITE")
        gameLocation().animationManager()->playEnemyAttackBiteAnimation();
}

void ObstacleEnemy::startFlashing() {
    // While a flash is running this only refills the count, and the step already waiting carries
    // on. A second chain would count down twice as fast.
    if (std::exchange(mNumFlashes, NUM_FLASH_STEPS) == 0)
        scheduleFlashStep();
}

void ObstacleEnemy::scheduleFlashStep() {
    const auto step = [this] {
        // The count goes from 8 to 7 first, and odd numbers are bright: 7, 5, 3 and 1 make four
        // flashes over 8 steps, 0.32 seconds in all. It ends on 0, which is even, so the picture
        // is left at normal brightness.
        mImage->setBrightness(--mNumFlashes % 2 == 1 ? FLASH_BRIGHTNESS : 0);
        if (mNumFlashes > 0)
            scheduleFlashStep();
    };
    mGameScene->battleJuggler().delayCall({&mEffects, step}, FLASH_STEP_SECONDS);
}

} // namespace runevale
