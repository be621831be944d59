#pragma once

struct SDL_Keysym;

namespace engine {

/// The game's code of a key (see KeyCode.h), or `KeyCode::NONE`.
int keyCodeOf(const SDL_Keysym& key);

} // namespace engine
