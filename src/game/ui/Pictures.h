#pragma once

#include "Common.h"

#include <string_view>

namespace runevale {

// The pictures of the interface by atlas. A name that the atlas lacks raises an error.
Texture* themePicture(std::string_view name);
/// Only while the menu scene is up.
Texture* menuPicture(std::string_view name);
/// Only while the battle scene is up.
Texture* battlePicture(std::string_view name);

/// Adds a picture that is only to be looked at, and lets touches through.
Ref<Image> addDecoration(Sprite& parent, Texture* picture);

/// Where something `length` long starts when it is centred in `room`, on a whole point.
int centeredIn(double room, double length);

} // namespace runevale
