/*
 * Loads the pictures of one tile set from its atlas when constructed and then hands them out to
 * the tiles. Backgrounds sit in a map under the name that backgroundName() builds, so whoever
 * looks one up must build the key with the same function. Letters, rarity marks and turn counters
 * sit in vectors, where the position stands for the letter or the count.
 */
#include "game/tiles/TileLooks.h"

#include "engine/display/Animation.h"
#include "engine/display/TextureAtlas.h"

#include <algorithm>
#include <fmt/format.h>

namespace runevale {
namespace {

constexpr double TYPE_CHANGE_FPS = 30;

TileAnimationData describe(Animation* animation) {
    const int numFrames = static_cast<int>(animation->textures.size());
    return {.TileAnimation = animation, .NumFrames = numFrames, .IsAnimated = numFrames > 1};
}

} // namespace

std::string TileLooks::letterTextureName(TileType letter) {
    return fmt::format("letter_{:04}", letterIndex(letter));
}

std::string TileLooks::backgroundName(TileBgType bgType, CrystalTileType crystalType) {
    return bgType == TileBgType::CRYSTAL ? fmt::format("tile_bg_crystal_{}", static_cast<int>(crystalType))
                                         : fmt::format("tile_bg_type_{}", static_cast<int>(bgType));
}

TileLooks::TileLooks(TextureAtlas* atlas)
    : mAtlas(atlas),
      mTypeChange(describe(make<Animation>(atlas->getTextures("change_tile_type_"), TYPE_CHANGE_FPS, false))) {
    // Crystal kinds start at 1, so backgrounds() holds no "tile_bg_crystal_0".
    for (int kind = 1; kind < static_cast<int>(CrystalTileType::NUM_TYPES); ++kind)
        addBackground(backgroundName(TileBgType::CRYSTAL, static_cast<CrystalTileType>(kind)));
    // CRYSTAL is left out here because it has one background per kind, added above.
    for (int kind = 0; kind < static_cast<int>(TileBgType::NUM_TYPES); ++kind)
        if (static_cast<TileBgType>(kind) != TileBgType::CRYSTAL)
            addBackground(backgroundName(static_cast<TileBgType>(kind)));

    // Both vectors grow together, so the letter with this id lands at position id - 1. J has id 10
    // and rarity 3, so "letter_rarity_indicator_3" goes to position 9.
    for (int id = 1; id <= NUM_TILE_TYPES; ++id) {
        mLetters.emplace_back(texture(letterTextureName(static_cast<TileType>(id))));
        mRarityMarks.emplace_back(texture(fmt::format("letter_rarity_indicator_{}", LETTER_RARITY[id])));
    }
    for (int count = 0; count <= MAX_TURN_COUNTER; ++count)
        mTurnCounters.emplace_back(texture(fmt::format("turn_counter_{}", count)));
}

void TileLooks::addBackground(const std::string& name) {
    // The underscore ends the number in the name; without it "tile_bg_type_1" would also be the
    // start of "tile_bg_type_10".
    mBackgrounds[name] = describe(make<Animation>(mAtlas->getTextures(name + "_")));
}

double TileLooks::tileSize() const {
    return plainBackground()->width();
}

Texture* TileLooks::texture(std::string_view name) const {
    return mAtlas->getTexture(name);
}

Texture* TileLooks::plainBackground() const {
    return texture("tile_bg_type_0_0001");
}

Texture* TileLooks::letter(TileType letter) const {
    // The vector starts at A. For NONE the unsigned 0 - 1 wraps to a huge index and at() throws.
    return mLetters.at(letterIndex(letter) - 1);
}

Texture* TileLooks::rarityMark(TileType letter) const {
    return mRarityMarks.at(letterIndex(letter) - 1);
}

Texture* TileLooks::turnCounter(int count) const {
    // The vector has MAX_TURN_COUNTER + 1 entries, so a clamped count is a valid index: 12 shows 9
    // and -1 shows 0.
    return mTurnCounters[std::clamp(count, 0, MAX_TURN_COUNTER)];
}

} // namespace runevale
