#pragma once

#include "Globals.h"
#include "engine/data/Error.h"
#include "framework/DefDataManager.h"
#include "framework/PlayerDataManager.h"
#include "game/GameSettings.h"
#include "game/Player.h"
#include "tests/support/engine/StageDriver.h"

#include <gmock/gmock.h>

namespace runevale {

/// The pack's game data and texts with a new profile, and no screens. A test sets the numbers and texts that it
/// depends on, so that balancing the game cannot break it.
class GameDataFixture : public testing::Test {
protected:
    GameDataFixture();

    static std::filesystem::path assets();
    static DefDataManager& data() { return *Globals::GameData; }
    static GameSave& slot() { return *Globals::PlayerData->ActiveGameSave; }
    static GameSettings& settings() { return *Globals::CurrentGameSettings; }
    static Player& hero() { return *Globals::PlayerInstance; }
    static void setText(const std::string& token, const std::string& text) { Globals::LocData[token] = text; }

    static auto failsWith(const std::string& part) { return testing::ThrowsMessage<Error>(testing::HasSubstr(part)); }

    StageDriver driver;
};

} // namespace runevale
