#pragma once

namespace runevale {

/// What a stage opens with, which decides its map button and its music.
enum class StageType : int { NORMAL = 0, MINIBOSS = 1, BOSS = 2, CHALLENGE_ENEMY = 3 };

} // namespace runevale
