/*
 * Translates the current game settings into the mode label for analytics. Story labels carry the
 * difficulty, so 3 gives "STORY_3"; the others are fixed.
 */
#include "analytics/flox/FloxGameMode.h"

#include "Globals.h"
#include "engine/data/Error.h"
#include "game/GameSettings.h"

#include <fmt/format.h>

namespace runevale {

std::string FloxGameMode::story(int difficulty) {
    return fmt::format("STORY_{}", difficulty);
}

std::string FloxGameMode::GetGameMode() {
    const GameSettings& settings = *Globals::CurrentGameSettings;
    switch (settings.GameMode) {
    case GameModeType::NONE: return GENERAL;
    case GameModeType::ENDLESS: return ENDLESS;
    case GameModeType::STORY: return story(settings.Difficulty);
    case GameModeType::ARENA: return ARENA;
    }
    // Reached only by a value outside the listed modes, since every case returns.
    throw Error(fmt::format(
        "FloxGameMode.GetGameMode tried to get a game mode for [{}] but no case exists to handle that game mode!",
        static_cast<int>(settings.GameMode)));
}

} // namespace runevale
