/*
 * Plays the enemy's turn as two waits on one timer: the skill's name is shown, the skill is
 * applied, and after a pause the turn ends. mHasActed tells which of the waits has just run out.
 * reset has to come before each turn, since it starts the first wait and clears that flag. endTurn
 * then picks the next state from who is still alive.
 */
#include "game/states/StateEnemyAct.h"

#include "Globals.h"
#include "Utils.h"
#include "framework/PlayerDataManager.h"
#include "framework/ui/ModalDialogManager.h"
#include "game/CurrentBattle.h"
#include "game/GameSettings.h"
#include "game/Player.h"
#include "game/StatusEffectType.h"
#include "game/defs/DefConsumable.h"
#include "game/location/ObstacleEnemy.h"
#include "game/location/skills/EnemySkillInst.h"
#include "game/ui/battle/CmpBattleButtonConsumable.h"
#include "game/ui/battle/CmpGameHud.h"
#include "game/ui/battle/StatusEffectManager.h"
#include "game/ui/tutorials/MortlinTutorialType.h"

namespace runevale {
namespace {

constexpr double ANNOUNCE_SECONDS = 0.4;
constexpr double AFTERMATH_SECONDS = 0.85;
constexpr double AFTERMATH_OF_DEATH_SECONDS = 0.25;
// 69.5 hit points qualify for the gift, 70 don't.
constexpr double POTION_GIFT_BELOW_HP = 70;

// An enemy with a chosen skill has to be there for as long as this state runs.
ObstacleEnemy& enemy() {
    ObstacleEnemy* current = ObstacleEnemy::current();
    if (!current || !current->selectedSkillInst())
        Utils::logError("StateEnemyAct needs an enemy that has chosen a skill");
    return *current;
}

bool heroIsDead() {
    return Globals::PlayerInstance->CurHp <= 0;
}

/// The gift comes with its tutorial, and so at most once for a slot.
void offerMinibossPotion() {
    CmpBattleButtonConsumable* button = CurrentBattle::hud().healthPotionButton();
    const bool isInNeed = Globals::CurrentGameSettings->GameMode == GameModeType::STORY &&
                          CurrentBattle::facing(ObstacleType::MINIBOSS) &&
                          Globals::PlayerInstance->CurHp < POTION_GIFT_BELOW_HP &&
                          !Globals::PlayerData->hasAtLeastOnePotion(DefConsumable::HEALTH_POTION_ID);
    // The order matters: the tutorial is tried only for a hero in need, and the potion is given
    // only if the tutorial reports success.
    if (button && isInNeed &&
        ModalDialogManager::getInstance().showMortlinTutorial(MortlinTutorialType::MINIBOSS_POTION, button))
        Globals::PlayerInstance->giveConsumable(DefConsumable::HEALTH_POTION_ID);
}

StateType endTurn() {
    CmpGameHud& hud = CurrentBattle::hud();
    hud.hideEnemySkillNamePanel();
    // Without real time the shield is counted in turns, and this is where one of them ends.
    if (!Globals::CurrentGameSettings->RealTime)
        hud.statusEffectMgr()->updateTurnBased(StatusEffectType::SHIELD);
    // Chosen now because the next enter already shows the skill's name.
    enemy().selectSkill();

    // Tested before the enemy's death, so if both have fallen the hero's death decides.
    if (heroIsDead())
        return StateType::PLAYER_DEATH;
    if (enemy().dead())
        return StateType::ENEMY_DEATH;
    offerMinibossPotion();
    return StateType::SPELLING_WORD;
}

} // namespace

void StateEnemyAct::reset() {
    mTimer.start(ANNOUNCE_SECONDS);
    mHasActed = false;
}

StateType StateEnemyAct::enter() {
    CurrentBattle::hud().showEnemySkillNamePanel(*enemy().selectedSkillInst()->SkillDef);
    return StateType::NO_CHANGE;
}

StateType StateEnemyAct::update(double elapsed) {
    if (!mTimer.passes(elapsed))
        return StateType::NO_CHANGE;
    // The exchange returns the old flag: false after the first wait, which goes on to act, and
    // true after the second, which ends the turn.
    if (std::exchange(mHasActed, true))
        return endTurn();

    enemy().applySkill();
    enemy().incrementNumTurns();
    // Started after the skill, because its result sets the length. A turn the hero survives takes
    // at least 0.4 + 0.85 seconds, a fatal one 0.4 + 0.25.
    mTimer.start(heroIsDead() ? AFTERMATH_OF_DEATH_SECONDS : AFTERMATH_SECONDS);
    return StateType::NO_CHANGE;
}

} // namespace runevale
