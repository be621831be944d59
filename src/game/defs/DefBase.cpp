/*
 * Gives the records their shared way to the active save slot, the localized texts and the texture
 * atlases. All of it goes through Globals at the moment of the call, so a record holds no state of
 * its own here. The theme and the asset manager must be set up before a texture is asked for.
 */
#include "game/defs/DefBase.h"

#include "Globals.h"
#include "Localize.h"
#include "engine/assets/AssetManager.h"
#include "engine/data/Error.h"
#include "framework/PlayerDataManager.h"
#include "framework/ui/UiTheme.h"
#include "game/GameSettings.h"

#include <fmt/format.h>

namespace runevale {

GameSave& DefBase::activeSave() {
    if (!Globals::PlayerData || !Globals::PlayerData->ActiveGameSave)
        throw Error("A game-data record was asked about the save slot while none is active");
    return *Globals::PlayerData->ActiveGameSave;
}

bool DefBase::expertMode() {
    return activeSave().ExpertMode;
}

bool DefBase::realTime() {
    // Without battle settings the answer is false, so outside a battle the texts and values are
    // the turn-based ones.
    return Globals::CurrentGameSettings && Globals::CurrentGameSettings->RealTime;
}

std::string DefBase::text(std::string_view prefix, int id) {
    return Localize(fmt::format("{}{}", prefix, id));
}

std::string DefBase::textForPace(std::string_view prefix, int id) {
    // With prefix "tip_" and id 3 the token is "tip_realtime_3" or "tip_turnbased_3".
    return Localize(fmt::format("{}{}_{}", prefix, realTime() ? "realtime" : "turnbased", id));
}

Texture* DefBase::themeTexture(std::string_view name) {
    return Globals::Theme->Atlas->getTexture(name);
}

Texture* DefBase::themeTexture(std::string_view prefix, int id) {
    return themeTexture(fmt::format("{}{}", prefix, id));
}

TextureList DefBase::themeTextures(std::string_view prefix) {
    return Globals::Theme->Atlas->getTextures(prefix);
}

TextureList DefBase::obstacleTextures(std::string_view prefix) {
    return Globals::AssetManagerInstance->getTextureAtlas("spritesheet_obstacles")->getTextures(prefix);
}

std::size_t DefBase::columnIndex(std::string_view family, int number, int first, std::size_t count) {
    // This guards the unchecked read in numberedColumn(). With first 1 and four columns, number 3
    // gives index 2, while 0 and 5 throw.
    if (number < first || static_cast<std::size_t>(number - first) >= count)
        throw Error(fmt::format("The game data has no column {} for number {}", family, number));
    return number - first;
}

} // namespace runevale
