#pragma once

namespace runevale {

/// The kinds of premium item, as the game data spells them.
struct PremiumItemTypeName {
    static constexpr const char* CHAR_WEAPON = "CHAR_WEAPON";
    static constexpr const char* GAME_TILESET = "GAME_TILESET";
    static constexpr const char* MUSIC_TRACK = "MUSIC_TRACK";
    static constexpr const char* CHARACTER = "CHARACTER";
};

} // namespace runevale
