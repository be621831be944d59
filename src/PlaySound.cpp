/*
 * Plays a sound through the asset manager, and does nothing before both globals are set or while
 * the player has sound off.
 */
#include "PlaySound.h"

#include "Globals.h"
#include "engine/assets/AssetManager.h"
#include "engine/audio/SoundManager.h"
#include "framework/PlayerDataManager.h"

namespace runevale {

void playSound(std::string_view name) {
    if (Globals::AssetManagerInstance && Globals::PlayerData && Globals::PlayerData->soundOn())
        Globals::AssetManagerInstance->playSound(name, Globals::PlayerData->soundVolume());
}

} // namespace runevale
