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

/// The letter that a number of the game data stands for; NONE when it is not one of 1 to 26.
constexpr TileType letterOfCode(double code) {
    return code >= 1 && code < NUM_TILE_TYPES + 1 ? static_cast<TileType>(static_cast<int>(code)) : TileType::NONE;
}

constexpr std::string_view letterString(TileType letter) {
    return LETTER_STRING_VALUES.at(static_cast<std::size_t>(letter));
}

} // namespace runevale
