#pragma once

#include "game/defs/DefEnemySkill.h"
#include "game/location/ObstacleBase.h"

#include <optional>
#include <vector>

namespace runevale {

class DefEnemy;
class EnemySkillManager;
struct EnemySkillInst;

/// An enemy of any of the four kinds. It takes the hero's words and answers each with a skill that it has chosen
/// beforehand, so that the HUD can warn of it; in real time it attacks on a timer instead.
class ObstacleEnemy : public ObstacleBase {
public:
    const DefEnemy* EnemyDef;

    /// The current obstacle, or null when there is none or it is no enemy.
    static ObstacleEnemy* current();

    ObstacleEnemy(SceneGame* gameScene, EnemySkillManager* skillManager, const DefEnemy& enemyDef);
    /// Begins a new encounter, and counts it in the bestiary.
    void resetEnemy(const DefEnemy& enemyDef);

    // Being struck.
    int wordPlayed(double effectAmount, bool isCritical = false) override;
    /// What the word being spelled would do to this enemy, were `effectAmount` its damage.
    int calculateActualDamageDoneToEnemy(double effectAmount) const;
    void setDamagePreview(int damage) override;
    void takeDamage(double damage);
    void modifyCurHp(double amount);
    void handleDeath(bool giveRewards = true, bool manualDestroy = false) override;
    void setSelfDestructed() { mSelfDestructed = true; }

    // Its own turn.
    StateType startTurn() override;
    /// Does nothing in real time.
    void selectInitialSkill();
    void selectSkill();
    /// Prepares the chosen skill again, with new damage and rolls; does nothing when none is chosen.
    void resetSelectedSkill();
    void applySkill();
    void incrementNumTurns() { ++mNumTurns; }
    /// Null until the enemy is met, and always in real time.
    const EnemySkillInst* selectedSkillInst() const { return mSelectedSkillInst; }
    int damageToPlayerForPreview() const;
    /// The damage of a plain attack, after the hero's armour and shield.
    int calculateActualDamageWillDoToPlayer() const;

    void playAttackAnimation();
    void startFlashing();
    void stop() override;

private:
    void onDeath(int overkill);
    void showHit(int damage, bool isCritical);
    void giveHitBonuses(int damage);
    void countKill();
    void scheduleFlashStep();

    bool isUsable(const EnemySkillInst& inst) const;
    bool isTriggered(const DefEnemySkill& skillDef) const;
    EnemySkillInst* checkSkillTriggers() const;
    EnemySkillInst* weightedChanceSkillInstSelect() const;
    void timeLimitExpired() override;

    Ref<EnemySkillManager> mEnemySkillManager;
    std::vector<EnemySkillInst*> mSkillInsts;
    EnemySkillInst* mSelectedSkillInst = nullptr;
    std::optional<DefEnemySkill> mChallengeSkillDef;
    int mNumTurns = 0;
    bool mSelfDestructed = false;
    bool mRealTime;
    int mNumFlashes = 0;
    /// Owns the delayed steps of the tint and the flash, which must not outlast the encounter.
    Owner mEffects;
};

} // namespace runevale
