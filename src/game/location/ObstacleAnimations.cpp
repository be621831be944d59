/*
 * Makes the animation tables that obstacles are filled from, one table for each kind. Enemies and
 * chests take names and textures from their definitions, while the other kinds count up from 1
 * behind a fixed prefix. Textures are looked up when a table is built, so the game data and the
 * obstacle atlas must be loaded before.
 */
#include "game/location/ObstacleAnimations.h"

#include "Globals.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Animation.h"
#include "engine/display/TextureAtlas.h"
#include "framework/DefDataManager.h"
#include "game/location/ObstacleBase.h"

namespace runevale {
namespace {

constexpr double CHEST_FPS = 30;
constexpr int GEM_SACK_UPGRADE_DEF_ID = 5;
constexpr int NUM_SHOPKEEPERS = 4;

/// The idle animations of `prefix` + 1 up to `prefix` + `count`.
AnimationTable numberedIdles(const std::string& prefix, int count) {
    const TextureAtlas* atlas = Globals::AssetManagerInstance->getTextureAtlas(ObstacleBase::ATLAS_NAME);
    AnimationTable animations;
    for (int number = 1; number <= count; ++number) {
        const std::string name = prefix + std::to_string(number);
        // The key has no suffix, but the frames do: "merchant_" with 1 is stored as "merchant_1"
        // and takes its frames from "merchant_1_idle_".
        animations[name] = make<Animation>(atlas->getTextures(name + "_idle_"));
    }
    return animations;
}

} // namespace

AnimationTable ObstacleAnimations::forEnemies() {
    const DefDataManager& data = *Globals::GameData;
    AnimationTable animations;
    // The four tables share one set of names, so an idle name that comes again in a later table
    // replaces the earlier animation.
    for (const auto* table :
         {&data.getEnemyDefs(), &data.getMinibossDefs(), &data.getBossDefs(), &data.getChallengeEnemyDefs()})
        for (const auto& [id, enemy] : *table)
            animations[enemy.idleAnimationName()] = make<Animation>(enemy.getIdleTextures());
    return animations;
}

AnimationTable ObstacleAnimations::forTreasureChests() {
    AnimationTable animations;
    for (const auto& [id, chest] : Globals::GameData->getTreasureChestDefs()) {
        animations[chest.getIdleAnimationName()] = make<Animation>(chest.getIdleTextures());
        animations[chest.getOpenAnimationName()] = make<Animation>(chest.getOpenTextures(), CHEST_FPS, false);
        animations[chest.getDeathAnimationName()] = make<Animation>(chest.getDeathTextures(), CHEST_FPS, false);
    }
    return animations;
}

AnimationTable ObstacleAnimations::forMerchants() {
    return numberedIdles("merchant_", 1);
}

AnimationTable ObstacleAnimations::forGemSacks() {
    // One sack more than the upgrade has levels: with 3 available the names run from gem_sack_1 to
    // gem_sack_4.
    return numberedIdles("gem_sack_", Globals::GameData->getUpgradeDef(GEM_SACK_UPGRADE_DEF_ID).NumAvailable + 1);
}

AnimationTable ObstacleAnimations::forShopkeepers() {
    return numberedIdles("shopkeeper_", NUM_SHOPKEEPERS);
}

} // namespace runevale
