#pragma once

#include <array>
#include <string_view>

namespace runevale {

/// The letters, numbered from 1 in alphabetical order.
enum class TileType : int { NONE = 0, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z };

inline constexpr int NUM_TILE_TYPES = 26;
/// A letter's id plus this is the character code of its capital.
inline constexpr int ASCII_OFFSET = 64;

inline constexpr std::array<std::string_view, NUM_TILE_TYPES + 1> LETTER_STRING_VALUES{
    "",  "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};

// The balance of the game, by letter id. Entry 0 is a filler.
// clang-format off
/// Copies in a full bag.
inline constexpr std::array<int, NUM_TILE_TYPES + 1> SPAWN_CHANCES{-1,
//  A  B  C  D  E   F  G  H  I  J  K  L  M  N  O  P  Q  R  S  T  U  V  W  X  Y  Z
    9, 2, 2, 4, 12, 2, 3, 2, 9, 1, 1, 4, 2, 6, 8, 2, 1, 6, 4, 6, 4, 2, 2, 1, 2, 1};
/// The mark in a tile's corner.
inline constexpr std::array<int, NUM_TILE_TYPES + 1> LETTER_RARITY{-1,
    1, 2, 2, 1, 1,  2, 1, 2, 1, 3, 3, 1, 2, 1, 1, 2, 3, 1, 1, 1, 1, 2, 2, 3, 2, 3};
inline constexpr std::array<bool, NUM_TILE_TYPES + 1> IS_VOWEL{0,
    1, 0, 0, 0, 1,  0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0};
/// The letter's weight in a word's damage.
inline constexpr std::array<double, NUM_TILE_TYPES + 1> LETTER_VALUES{-1,
//  A  B     C     D  E  F     G  H     I  J     K     L  M
    1, 1.25, 1.25, 1, 1, 1.25, 1, 1.25, 1, 1.75, 1.75, 1, 1.25,
//  N  O  P     Q     R  S  T  U  V    W    X  Y    Z
    1, 1, 1.25, 2.75, 1, 1, 1, 1, 1.5, 1.5, 2, 1.5, 2};

/// A word's damage by the sum of its letters' weights; a sum between two entries is interpolated.
inline constexpr std::array<int, 29> WORD_DAMAGE_BASE{
      0,   5,  10,  20,  26,  32,  39,  47,  56,  66,  77,  89, 102, 116, 131,
    147, 164, 182, 201, 221, 242, 264, 288, 316, 346, 378, 412, 448, 486};
// clang-format on

/// Where a letter stands in the tables above.
constexpr std::size_t letterIndex(TileType letter) {
    return static_cast<std::size_t>(letter);
}

constexpr bool isVowel(TileType letter) {
    return IS_VOWEL.at(letterIndex(letter));
}

/// NONE for any character but a capital.
constexpr TileType letterOfChar(int character) {
    return character >= 'A' && character <= 'Z' ? static_cast<TileType>(character - ASCII_OFFSET) : TileType::NONE;
}

/// The letter that a number of the game data stands for; NONE when it is not one of 1 to 26.
constexpr TileType letterOfCode(double code) {
    return code >= 1 && code < NUM_TILE_TYPES + 1 ? static_cast<TileType>(static_cast<int>(code)) : TileType::NONE;
}

constexpr std::string_view letterString(TileType letter) {
    return LETTER_STRING_VALUES.at(letterIndex(letter));
}

} // namespace runevale
