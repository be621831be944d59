#pragma once

#include "tests/shells/trails/PictureProbe.h"

namespace runevale {

/// Whether a look shows the picture that the desktop edition puts up while it starts, as laid out for the size of the
/// window that it shows in: the game's art on black, on a 640 x 360 stage scaled evenly to the window and centred in
/// it, with nothing lit along the window's edges.
bool showsStartUpPictureWholeAndCentred(const PictureProbe& probe);

} // namespace runevale
