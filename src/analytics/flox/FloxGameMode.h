#pragma once

#include <string>

namespace runevale {

/// The labels by which analytics tells the game modes apart.
struct FloxGameMode {
    static constexpr const char* GENERAL = "GENERAL";
    static constexpr const char* ENDLESS = "ENDLESS";
    static constexpr const char* ARENA = "ARENA";

    static std::string story(int difficulty);
    /// The label of the mode in `Globals::CurrentGameSettings`.
    static std::string GetGameMode();
};

} // namespace runevale
