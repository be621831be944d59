#pragma once

namespace runevale {

struct PlayerStats;
class WordDetails;

/// The hit points that the hero's books, upgrades and effects give back for a word that dealt `dealt` to an enemy.
int healingFromAttack(const PlayerStats& hero, const WordDetails& word, int dealt, bool enemyDied);

} // namespace runevale
