#pragma once

#include "Common.h"
#include "engine/data/Bitmap.h"

namespace runevale {

/// Composes the picture of the battle's best word, for sharing.
class CreateTwitterPic {
public:
    static Bitmap createPic();
};

} // namespace runevale
