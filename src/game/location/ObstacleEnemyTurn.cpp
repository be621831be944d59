// The half of ObstacleEnemy that chooses and uses its skills.

#include "Utils.h"
#include "engine/data/Numbers.h"
#include "framework/states/StateType.h"
#include "game/Player.h"
#include "game/defs/DefEnemy.h"
#include "game/location/GameLocation.h"
#include "game/location/ObstacleEnemy.h"
#include "game/location/skills/EnemySkillAttack.h"
#include "game/location/skills/EnemySkillInst.h"
#include "game/tiles/TileBoard.h"
#include "game/ui/battle/CmpGameHud.h"
#include "game/ui/battle/CmpPlayerHud.h"

#include <fmt/format.h>

namespace runevale {

StateType ObstacleEnemy::startTurn() {
    return StateType::SPELLING_WORD;
}

void ObstacleEnemy::selectInitialSkill() {
    if (!mRealTime)
        selectSkill();
}

// A skill whose trigger holds takes precedence; the weighted draw runs only when there is none.
// The choice is then reset at once, so its damage and rolls are ready for the preview before the
// skill is applied.
void ObstacleEnemy::selectSkill() {
    mSelectedSkillInst = checkSkillTriggers();
    if (!mSelectedSkillInst)
        mSelectedSkillInst = weightedChanceSkillInstSelect();
    resetSelectedSkill();
    Utils::logInfo(fmt::format("ObstacleEnemy.selectSkill chose skill [{}]", mSelectedSkillInst->SkillDef->name()));
}

void ObstacleEnemy::resetSelectedSkill() {
    if (mSelectedSkillInst)
        mSelectedSkillInst->Skill->reset(*this, *mSelectedSkillInst->SkillDef);
}

// The cooldown is an absolute turn number. A skill used on turn 4 with a cooldown of 2 stores 6,
// so it is barred on turn 5 and usable again on turn 6. A skill without unlimited uses drops out
// once NumUses reaches MaxUses.
bool ObstacleEnemy::isUsable(const EnemySkillInst& inst) const {
    return (inst.InfiniteUses || inst.NumUses < inst.SkillDef->MaxUses) && inst.CooldownEndTurnNumber <= mNumTurns;
}

// The health comparisons are strict: at exactly 50 percent, neither "more than 50" nor "less than
// 50" holds.
bool ObstacleEnemy::isTriggered(const DefEnemySkill& skillDef) const {
    using enum EnemySkillTriggerTypes;
    const int value = skillDef.TriggerValue;
    switch (skillDef.TriggerType) {
    case NONE: return false;
    case HP_MORE_THAN_PERCENT: return CurHp / MaxHp * 100 > value;
    case HP_LESS_THAN_PERCENT: return CurHp / MaxHp * 100 < value;
    // Holds from the given turn onwards, not on that turn alone, so a skill that is cooling down
    // on that turn can still trigger later. Its uses and cooldown are what keep it from being
    // chosen every turn after.
    case ENEMY_TURN_NUMBER_EQUAL: return mNumTurns >= value;
    case PLAYER_HP_MORE_THAN_PERCENT: return player().hpPercent() > value;
    case PLAYER_HP_LESS_THAN_PERCENT: return player().hpPercent() < value;
    case NUM_CRYSTALS_ON_BOARD: {
        const int numCrystals = gameLocation().tileBoardInstance()->numCrystalsOnBoard();
        // An empty board does not count as few crystals: with a value of 3, the trigger holds for
        // 1 to 3 crystals but not for 0.
        return numCrystals > 0 && numCrystals <= value;
    }
    }
    // logError does not return, so no value has to follow it.
    Utils::logError(
        fmt::format("ObstacleEnemy.checkSkillTriggers encountered an unknown enemy skill trigger type of [{}]",
                    static_cast<int>(skillDef.TriggerType)));
}

// The order of mSkillInsts is the priority: when several triggers hold, the first usable skill
// wins.
EnemySkillInst* ObstacleEnemy::checkSkillTriggers() const {
    for (EnemySkillInst* inst : mSkillInsts) {
        if (isUsable(*inst) && isTriggered(*inst->SkillDef)) {
            Utils::logInfo("ObstacleEnemy.checkSkillTriggers found a skill that was triggered: " +
                           inst->SkillDef->name());
            return inst;
        }
    }
    return nullptr;
}

EnemySkillInst* ObstacleEnemy::weightedChanceSkillInstSelect() const {
    // The flags are set afresh for each draw, since cooldowns and uses change between turns. The
    // draw reads them as weights, an excluded skill counting as 0.
    for (EnemySkillInst* inst : mSkillInsts)
        inst->IncludeInWeightedChanceSelect = isUsable(*inst) && inst->SkillDef->WeightedChance > 0;

    EnemySkillInst* drawn = Utils::weightedChanceSelect(mSkillInsts, [](const EnemySkillInst* inst) {
        return inst->IncludeInWeightedChanceSelect ? inst->SkillDef->WeightedChance : 0;
    });
    // With every weight at 0 the draw has no valid answer, so the result is checked for its flag
    // as well as for null.
    if (!drawn || !drawn->IncludeInWeightedChanceSelect)
        Utils::logError("ObstacleEnemy.weightedChanceSkillInstSelect couldn't find a valid skill to select");
    return drawn;
}

void ObstacleEnemy::applySkill() {
    if (!mSelectedSkillInst)
        return;
    // The reference is taken before the skill runs, so the cooldown and the use are booked on the
    // skill that was applied, even if the selection changes meanwhile.
    EnemySkillInst& inst = *mSelectedSkillInst;
    const DefEnemySkill& skillDef = *inst.SkillDef;
    inst.Skill->apply(*this);

    if (skillDef.CooldownTurns > 0) {
        inst.CooldownEndTurnNumber = mNumTurns + skillDef.CooldownTurns;
        Utils::logInfo(fmt::format(
            "ObstacleEnemy.applySkill for skill [{}] starts a cooldown of {} turns, ending at turn {} (now turn {})",
            skillDef.name(), skillDef.CooldownTurns, inst.CooldownEndTurnNumber, mNumTurns));
    }
    if (!inst.InfiniteUses) {
        ++inst.NumUses;
        Utils::logInfo(fmt::format("ObstacleEnemy.applySkill for skill [{}] has had {} of {} uses", skillDef.name(),
                                   inst.NumUses, skillDef.MaxUses));
    }
}

int ObstacleEnemy::damageToPlayerForPreview() const {
    if (mRealTime)
        return calculateActualDamageWillDoToPlayer();
    return mSelectedSkillInst ? mSelectedSkillInst->Skill->damage() : 0;
}

// The flat reduction comes first, and the shield then takes its percentage of what is left: 10
// damage less 2 is 8, and a 25% shield makes it 6. The floor of 1 means that a hit costs something
// however strong the armour is.
int ObstacleEnemy::calculateActualDamageWillDoToPlayer() const {
    double damage = EnemyDef->damage() - player().StatReduceDamageFromEnemy;
    if (player().StatStatusEffectShieldActive > 0) {
        const int percent = player().StatStatusEffectShieldDamageReductionPercent;
        damage -= damage * (percent / 100.0);
        Utils::logInfo(fmt::format("ObstacleEnemy.calculateActualDamage - player taking {}% less damage because the "
                                   "shield status effect is active, damage reduced to: {}",
                                   percent, numberToText(damage)));
    }
    return toInt(std::max(1.0, damage));
}

void ObstacleEnemy::timeLimitExpired() {
    // The clock runs on for the moment between the killing word and the enemy's removal.
    if (dead())
        return;
    const bool dodged = EnemySkillAttack::rollDodge();
    EnemySkillAttack::attackPlayer(calculateActualDamageWillDoToPlayer(), dodged);
    gameHud().playerHud()->recalculateDamagePreview();
    // Without a restart the enemy would attack only once.
    restartTimeLimit();
    // No skill is selected in real time, so the panel names the first in the list, which must
    // therefore not be empty.
    gameHud().showEnemySkillNamePanel(*mSkillInsts.front()->SkillDef);
}

} // namespace runevale
