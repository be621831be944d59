#pragma once

#include "Common.h"
#include "engine/core/Object.h"
#include "game/tiles/CrystalTileType.h"
#include "game/tiles/TileBgType.h"
#include "game/tiles/TileType.h"

#include <map>
#include <string>
#include <vector>

namespace runevale {

/// One animation of a tile set, shared by every tile that shows it.
struct TileAnimationData {
    Ref<Animation> TileAnimation;
    int NumFrames = 0;
    /// A still background needs no clock.
    bool IsAnimated = false;
};

/// The pictures of one tile set, looked up once and shared by all the tiles of a battle.
class TileLooks : public Object {
public:
    static constexpr int MAX_TURN_COUNTER = 9;

    /// "letter_0001" for A.
    static std::string letterTextureName(TileType letter);
    /// The name of a background's animation; its frames add "_0001" and so on.
    static std::string backgroundName(TileBgType bgType, CrystalTileType crystalType = CrystalTileType::NORMAL_TILE);

    explicit TileLooks(TextureAtlas* atlas);

    /// The side of a tile before scaling.
    double tileSize() const;
    Texture* texture(std::string_view name) const;
    Texture* plainBackground() const;
    Texture* letter(TileType letter) const;
    Texture* rarityMark(TileType letter) const;
    /// A count beyond the last digit shows that digit.
    Texture* turnCounter(int count) const;

    /// By animation name.
    const std::map<std::string, TileAnimationData>& backgrounds() const { return mBackgrounds; }
    const TileAnimationData& typeChange() const { return mTypeChange; }

private:
    void addBackground(const std::string& name);

    Ref<TextureAtlas> mAtlas;
    std::map<std::string, TileAnimationData> mBackgrounds;
    TileAnimationData mTypeChange;
    /// From A on.
    std::vector<Ref<Texture>> mLetters;
    std::vector<Ref<Texture>> mRarityMarks;
    std::vector<Ref<Texture>> mTurnCounters;
};

} // namespace runevale
