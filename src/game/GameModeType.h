#pragma once

namespace runevale {

/// The ways to play a battle. Only the arena runs in real time.
enum class GameModeType : int { NONE = 0, ENDLESS = 1, STORY = 2, ARENA = 3 };

} // namespace runevale
