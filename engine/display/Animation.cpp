/*
 * Refuses an animation without frames or a usable rate.
 */
#include "engine/display/Animation.h"

#include "engine/data/Error.h"

namespace engine {

Animation::Animation(TextureList frames, double fps, bool loop) : textures(std::move(frames)), fps(fps), loop(loop) {
    // Written as a negation so that NaN fails too.
    if (textures.empty() || !(fps > 0)) {
        throw Error("An animation needs at least one frame and a rate above zero");
    }
}

} // namespace engine
