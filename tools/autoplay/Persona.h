#pragma once

#include <array>
#include <string_view>

namespace runevale {

/// What sets one simulated player apart from another.
struct Persona {
    static constexpr int SHORTEST_WORD = 3;

    std::string_view name;
    /// The largest SCOWL size whose words he knows.
    int scowlSize;
    double secondsPerWord;
    /// How often the longest word he can see on a board has 3, 4 ... 9 letters.
    std::array<double, 7> reachWeights;
    /// How many playable words he compares before he takes the best.
    int wordsCompared;
    /// He plays for every star, quest and achievement, and not only to see the story's end.
    bool completionist;
};

inline constexpr Persona PERSONAS[] = {
    {"casual", 35, 12, {5, 30, 35, 25, 5, 0, 0}, 5, false},
    {"strong", 70, 8, {0, 0, 0, 0, 0, 0, 1}, 80, true},
};

} // namespace runevale
