/*
 * Gives each hero animation one shared spelling, so that code which plays an animation and code
 * which compares the current name agree.
 */
#pragma once

#include <string_view>

/// The names of the animations that every hero's skeleton has.
namespace runevale::PlayerAnimationType {

inline constexpr std::string_view RUN = "run";
inline constexpr std::string_view RUN_STOP = "run_stop";
// PlayerSprite swaps this with IDLE_LOW_HEALTH as the low-health warning goes on and off.
inline constexpr std::string_view IDLE = "idle";
// The text is not simply the constant in lower case; the same goes for GET_HIT and GUESS_LOSE.
inline constexpr std::string_view IDLE_LOW_HEALTH = "idle_weak";
inline constexpr std::string_view WALK = "walk";
inline constexpr std::string_view ATTACK = "attack";
inline constexpr std::string_view ATTACK_READY = "attack_ready";
inline constexpr std::string_view ATTACK_READY_IDLE = "attack_ready_idle";
inline constexpr std::string_view ATTACK_CANCELLED = "attack_cancelled";
inline constexpr std::string_view DEATH = "death";
// PlayerSprite::playerTakeDamage picks this or the critical one.
inline constexpr std::string_view GET_HIT = "hit";
inline constexpr std::string_view GET_HIT_CRITICAL = "hit_critical";
// EnemySkillAttack::attackPlayer plays this when the blow misses, in place of dealing damage.
inline constexpr std::string_view DODGE = "dodge";
inline constexpr std::string_view MAGIC = "magic";
inline constexpr std::string_view RESURRECT = "resurrect";
inline constexpr std::string_view WIN = "win";
inline constexpr std::string_view GUESS_READY = "guess_ready";
inline constexpr std::string_view GUESS_IDLE = "guess_idle";
inline constexpr std::string_view GUESS_WRONG = "guess_wrong";
inline constexpr std::string_view GUESS_CORRECT = "guess_correct";
inline constexpr std::string_view GUESS_LOSE = "guess_lost";
inline constexpr std::string_view GUESS_WIN = "guess_win";
inline constexpr std::string_view ATTACK_TWITTER = "attack_twitter";

} // namespace runevale::PlayerAnimationType
