/*
 * Prepares an enemy's plain attack and later lands it on the hero. The reset step fixes damage,
 * dodge and critical flag, then lets adjust overwrite them; apply uses the stored values without
 * rolling again.
 */
#include "game/location/skills/EnemySkillAttack.h"

#include "Globals.h"
#include "PlaySound.h"
#include "Utils.h"
#include "framework/PlayerDataManager.h"
#include "game/CurrentBattle.h"
#include "game/Player.h"
#include "game/location/GameLocation.h"
#include "game/location/ObstacleEnemy.h"
#include "game/location/PlayerSprite.h"
#include "game/ui/battle/CmpGameHud.h"

#include <fmt/format.h>

namespace runevale {

void EnemySkillAttack::attackPlayer(int damage, bool playerDodged, bool isCritical) {
    // With no current enemy the blow still lands, just without the animation.
    if (ObstacleEnemy* enemy = ObstacleEnemy::current())
        enemy->playAttackAnimation();

    if (playerDodged) {
        Globals::PlayerData->modifyStat(GameStatType::NUM_ATTACKS_DODGED, 1);
        CurrentBattle::location().playerSpriteInstance()->playAnimation(PlayerAnimationType::DODGE);
        CurrentBattle::hud().showPlayerDodged();
        playSound("player_dodge_attack");
    } else {
        Globals::PlayerInstance->takeDamage(damage, true, isCritical);
    }
}

bool EnemySkillAttack::rollDodge() {
    const Player& player = *Globals::PlayerInstance;
    // The shield is tested first, so no chance is rolled while one is active.
    return player.StatStatusEffectShieldActive == 0 && Utils::chanceRoll(player.StatEvasionChance);
}

void EnemySkillAttack::reset(const ObstacleEnemy& enemy, const DefEnemySkill& skillDef) {
    mDamage = enemy.calculateActualDamageWillDoToPlayer();
    Utils::logInfo(fmt::format("EnemySkillAttack.reset - damage is {}", mDamage));
    mPlayerDodged = rollDodge();
    mIsCritical = false;
    // Must come last: a subclass scales the finished damage or replaces the roll, and the lines
    // above would undo its changes.
    adjust(enemy, skillDef);
}

void EnemySkillAttack::apply(ObstacleEnemy& /*enemy*/) {
    attackPlayer(mDamage, mPlayerDodged, mIsCritical);
}

} // namespace runevale
