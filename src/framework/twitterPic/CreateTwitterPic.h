#pragma once

#include "Common.h"
#include "engine/data/Bitmap.h"

#include <string>

namespace runevale {

/// Composes the picture of the battle's best word and the text that goes with it, for sharing. The battle scene must
/// still exist and have a best word.
class CreateTwitterPic {
public:
    /// Advances the skeleton clock by a second, and takes three pictures from the location's background sequence.
    static Bitmap createPic();
    static std::string getTweetMessage();
};

} // namespace runevale
