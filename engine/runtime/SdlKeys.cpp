/*
 * Turns an SDL key event's key into the game's own key code, first by the place of the key on the
 * keyboard for the digits 1 to 9, then by the symbol that the layout gives it, and last by place
 * again for letters. The symbol lookup tries runs of consecutive codes before a table of single
 * keys. A key that none of these steps knows gives `NONE`.
 */
#include "engine/runtime/SdlKeys.h"

#include "engine/runtime/KeyCode.h"

#include <SDL.h>
#include <map>

namespace engine {

namespace {

int codeOfSymbol(SDL_Keycode symbol) {
    using namespace KeyCode;
    // Built once, on the first call. Left and right modifiers share one code, as do the two Enter
    // keys, so callers cannot tell them apart.
    static const std::map<SDL_Keycode, int> CODES{{SDLK_BACKSPACE, BACKSPACE},
                                                  {SDLK_TAB, TAB},
                                                  {SDLK_RETURN, ENTER},
                                                  {SDLK_KP_ENTER, ENTER},
                                                  {SDLK_LSHIFT, SHIFT},
                                                  {SDLK_RSHIFT, SHIFT},
                                                  {SDLK_LCTRL, CONTROL},
                                                  {SDLK_RCTRL, CONTROL},
                                                  {SDLK_LALT, ALT},
                                                  {SDLK_RALT, ALT},
                                                  {SDLK_PAUSE, PAUSE},
                                                  {SDLK_CAPSLOCK, CAPS_LOCK},
                                                  {SDLK_ESCAPE, ESCAPE},
                                                  {SDLK_SPACE, SPACE},
                                                  {SDLK_PAGEUP, PAGE_UP},
                                                  {SDLK_PAGEDOWN, PAGE_DOWN},
                                                  {SDLK_END, END},
                                                  {SDLK_HOME, HOME},
                                                  {SDLK_LEFT, LEFT},
                                                  {SDLK_UP, UP},
                                                  {SDLK_RIGHT, RIGHT},
                                                  {SDLK_DOWN, DOWN},
                                                  {SDLK_INSERT, INSERT},
                                                  {SDLK_DELETE, DELETE},
                                                  {SDLK_KP_0, NUMPAD_0},
                                                  {SDLK_KP_MULTIPLY, 106},
                                                  {SDLK_KP_PLUS, 107},
                                                  {SDLK_KP_MINUS, 109},
                                                  {SDLK_KP_PERIOD, 110},
                                                  {SDLK_KP_DIVIDE, 111},
                                                  {SDLK_NUMLOCKCLEAR, NUM_LOCK},
                                                  {SDLK_SCROLLLOCK, SCROLL_LOCK},
                                                  {SDLK_SEMICOLON, 186},
                                                  {SDLK_EQUALS, 187},
                                                  {SDLK_COMMA, 188},
                                                  {SDLK_MINUS, 189},
                                                  {SDLK_PERIOD, 190},
                                                  {SDLK_SLASH, 191},
                                                  {SDLK_BACKQUOTE, 192},
                                                  {SDLK_LEFTBRACKET, 219},
                                                  {SDLK_BACKSLASH, 220},
                                                  {SDLK_RIGHTBRACKET, 221},
                                                  {SDLK_QUOTE, 222},
                                                  {SDLK_AC_BACK, BACK}};
    // A run of symbols whose codes rise in step with them, both ends included.
    struct Range {
        SDL_Keycode first, last;
        int firstCode;
    };
    // Each run must be consecutive in SDL's numbering and in the game's codes alike. SDL numbers
    // keypad 0 after keypad 9, which is why that key stands in the table and not in the last run.
    constexpr Range RANGES[] = {
        {SDLK_a, SDLK_z, 'A'}, {SDLK_0, SDLK_9, '0'}, {SDLK_F1, SDLK_F12, F1}, {SDLK_KP_1, SDLK_KP_9, NUMPAD_0 + 1}};
    for (const Range& range : RANGES) {
        if (symbol >= range.first && symbol <= range.last) {
            // SDLK_c lies 2 past SDLK_a, so it gives 'A' + 2, which is 'C'; SDLK_KP_5 gives
            // NUMPAD_0 + 1 + 4.
            return range.firstCode + (symbol - range.first);
        }
    }
    const auto found = CODES.find(symbol);
    return found == CODES.end() ? NONE : found->second;
}

} // namespace

int keyCodeOf(const SDL_Keysym& key) {
    // The digit row is taken by place, as some layouts need Shift for it; so are letters in a layout of another script.
    if (key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_9) {
        // On a French layout the third digit key has a quotation mark as its symbol, yet gives '1'
        // + 2, which is '3'. Zero is left to its symbol, since SDL numbers its scancode after that
        // of 9 and it would break the run.
        return '1' + (key.scancode - SDL_SCANCODE_1);
    }
    // The symbol goes before the place so that a Latin layout keeps its own letters: the key at
    // SDL_SCANCODE_Q on a French keyboard has the symbol SDLK_a and gives 'A'.
    const int code = codeOfSymbol(key.sym);
    if (code == KeyCode::NONE && key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) {
        // On a Russian layout the key at SDL_SCANCODE_A has a Cyrillic symbol that the lookup does
        // not know, so its place gives 'A'.
        return 'A' + (key.scancode - SDL_SCANCODE_A);
    }
    return code;
}

} // namespace engine
