#pragma once

namespace runevale {

/// Which table of the game data a quest belongs to.
enum class QuestType : int {
    ENDLESS = 0,
    STORY = 1,
};

} // namespace runevale
