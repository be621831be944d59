#pragma once

namespace runevale {

/// The four kinds of enemy, each with a table and an id space of its own.
enum class EnemyType : int { NORMAL = 0, MINIBOSS = 1, BOSS = 2, CHALLENGE = 3 };

} // namespace runevale
