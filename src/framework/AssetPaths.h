#pragma once

#include "Common.h"

#include <string>
#include <string_view>

namespace runevale {

/// Where the kinds of asset lie in the pack, and how each is queued.
struct AssetPaths {
    /// The names of two assets that are not named after their files.
    static constexpr const char* LOCALIZATIONS = "localizations";
    static constexpr const char* GAME_DATA = "gamedata";

    /// "assets/sound/FOLDER/NAME.mp3"
    static std::string sound(std::string_view folder, std::string_view name);

    /// `name` is the path below the density's folder without its ending, such as "locations/spritesheet_location_1".
    static void enqueuePicture(AssetManager& assets, std::string_view name);
    static void enqueueAtlas(AssetManager& assets, std::string_view name);
    static void enqueueLocalizations(AssetManager& assets);
    /// The serialised registry or the workbook, whichever this run uses.
    static void enqueueGameData(AssetManager& assets);
    /// Everything that this device can use.
    static void enqueueWholePack(AssetManager& assets);
};

} // namespace runevale
