#pragma once

#include <string_view>

namespace runevale {

/// Plays a loaded sound effect once, at the player's volume.
void playSound(std::string_view name);

} // namespace runevale
