/*
 * Before each test's body, fills the shared Globals with texts and game data read from the assets
 * directory, then loads the player data.
 */
#include "tests/src/GameDataFixture.h"

#include "Constants.h"
#include "engine/data/Files.h"

namespace runevale {

GameDataFixture::GameDataFixture() {
    Globals::initLocalizationData(readFile(assets() / "data/localizations.eng.csv"));
    Globals::loadGameData(readFile(assets() / "data/bgamedata.bin"));
    Globals::loadPlayerData();
    Constants::LOG_ANALYTICS = false;
}

std::filesystem::path GameDataFixture::assets() {
    return StageDriver::defaultOptions().resourceDirectory / "assets";
}

} // namespace runevale
