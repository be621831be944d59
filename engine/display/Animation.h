#pragma once

#include "engine/display/Texture.h"

namespace engine {

/// The frames of one movement and how they are played. Any number of clips can share one.
class Animation : public Object {
public:
    static constexpr double DEFAULT_FPS = 8;

    /// Raises when there are no frames.
    explicit Animation(TextureList textures, double fps = DEFAULT_FPS, bool loop = true);

    const TextureList textures;
    const double fps;
    const bool loop;
};

} // namespace engine
