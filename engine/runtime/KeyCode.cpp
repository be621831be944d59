/*
 * Turns a key code into the name that the player reads: letters, digits, the numpad's digits and
 * the function keys are computed from the code, and whatever is left is looked up in a fixed
 * table.
 */
#include "engine/runtime/KeyCode.h"

#include <map>

namespace engine::KeyCode {

std::string nameOf(int code) {
    constexpr int NUM_FUNCTION_KEYS = 15;
    // Built at the first call and kept for later ones. The bare numbers are codes that the header
    // gives no constant.
    static const std::map<int, const char*> NAMES{{BACKSPACE, "BACKSPACE"},
                                                  {TAB, "TAB"},
                                                  {ENTER, "ENTER"},
                                                  {SHIFT, "SHIFT"},
                                                  {CONTROL, "CONTROL"},
                                                  {ALT, "ALT"},
                                                  {PAUSE, "PAUSE"},
                                                  {CAPS_LOCK, "CAPS LOCK"},
                                                  {ESCAPE, "ESCAPE"},
                                                  {SPACE, "SPACE"},
                                                  {PAGE_UP, "PAGE UP"},
                                                  {PAGE_DOWN, "PAGE DOWN"},
                                                  {END, "END"},
                                                  {HOME, "HOME"},
                                                  {LEFT, "LEFT"},
                                                  {UP, "UP"},
                                                  {RIGHT, "RIGHT"},
                                                  {DOWN, "DOWN"},
                                                  {INSERT, "INSERT"},
                                                  {DELETE, "DELETE"},
                                                  {106, "NUMPAD *"},
                                                  {107, "NUMPAD +"},
                                                  {109, "NUMPAD -"},
                                                  {110, "NUMPAD ."},
                                                  {111, "NUMPAD /"},
                                                  {NUM_LOCK, "NUM LOCK"},
                                                  {SCROLL_LOCK, "SCROLL LOCK"},
                                                  {186, ";"},
                                                  {187, "="},
                                                  {188, ","},
                                                  {189, "-"},
                                                  {190, "."},
                                                  {191, "/"},
                                                  {192, "`"},
                                                  {219, "["},
                                                  {220, "\\"},
                                                  {221, "]"},
                                                  {222, "'"},
                                                  {BACK, "BACK"}};
    // These codes equal the characters' own, so 65 becomes "A". A lower-case letter is no letter
    // key here: 'a' is 97 and comes out as "NUMPAD 1".
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) {
        return {static_cast<char>(code)};
    }
    // Covers 96 to 105, so 101 gives 101 - 96 = 5 and "NUMPAD 5". The numpad's other keys, from
    // 106, are in the table.
    if (code >= NUMPAD_0 && code <= NUMPAD_0 + 9) {
        return "NUMPAD " + std::to_string(code - NUMPAD_0);
    }
    // Covers 112 to 126: 122 gives 122 - 112 + 1 = 11 and so "F11", while 127 goes on to the table
    // and finds nothing.
    if (code >= F1 && code < F1 + NUM_FUNCTION_KEYS) {
        return "F" + std::to_string(code - F1 + 1);
    }
    // A lookup with `find` adds no entry for an unknown code. `NONE` is not in the table either,
    // so its name is empty.
    const auto found = NAMES.find(code);
    return found == NAMES.end() ? "" : found->second;
}

} // namespace engine::KeyCode
