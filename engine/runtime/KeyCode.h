#pragma once

#include <string>

/// The key codes of the game. Saves hold them, so they never change. Letters are 'A' to 'Z' and digits '0' to '9'.
namespace engine::KeyCode {

inline constexpr int NONE = 0;
inline constexpr int BACKSPACE = 8;
inline constexpr int TAB = 9;
inline constexpr int ENTER = 13;
inline constexpr int SHIFT = 16;
inline constexpr int CONTROL = 17;
inline constexpr int ALT = 18;
inline constexpr int PAUSE = 19;
inline constexpr int CAPS_LOCK = 20;
inline constexpr int ESCAPE = 27;
inline constexpr int SPACE = 32;
inline constexpr int PAGE_UP = 33;
inline constexpr int PAGE_DOWN = 34;
inline constexpr int END = 35;
inline constexpr int HOME = 36;
inline constexpr int LEFT = 37;
inline constexpr int UP = 38;
inline constexpr int RIGHT = 39;
inline constexpr int DOWN = 40;
inline constexpr int INSERT = 45;
inline constexpr int DELETE = 46;
inline constexpr int NUMPAD_0 = 96;
inline constexpr int F1 = 112;
inline constexpr int F11 = 122;
inline constexpr int NUM_LOCK = 144;
inline constexpr int SCROLL_LOCK = 145;
/// The hardware back key of a phone.
inline constexpr int BACK = 1000;

/// The key's name in capitals, for the player; empty for a code that no key has.
std::string nameOf(int code);

} // namespace engine::KeyCode
