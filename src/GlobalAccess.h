#pragma once

#include "Globals.h"
#include "framework/PlayerDataManager.h"

namespace runevale {

// Short names for the parts of `Globals` that are in constant use. They exist from the first menu on.

inline PlayerDataManager& profile() {
    return *Globals::PlayerData;
}

inline GameSave& activeSave() {
    return *profile().ActiveGameSave;
}

inline GameSettings& settings() {
    return *Globals::CurrentGameSettings;
}

inline AssetManager& assets() {
    return *Globals::AssetManagerInstance;
}

} // namespace runevale
