#pragma once

#include "engine/runtime/WindowFrame.h"

#include <optional>

namespace engine {
class Storage;
}

namespace runevale {

/// What the desktop edition has to know before it loads anything, and so keeps apart from the save.
struct DesktopSettings {
    static constexpr int MIN_TEXTURE_QUALITY = 2;
    static constexpr int MAX_TEXTURE_QUALITY = 4;
    static constexpr int DEFAULT_TEXTURE_QUALITY = 3;

    /// The density of pictures to load; the default when nothing valid is stored.
    static int textureQuality();
    /// The same from the store in `storage`, before the runtime exists.
    static int textureQuality(engine::Storage& storage);
    /// Writes to the disk at once where it has changed, and takes effect at the next launch. Whether it will: false
    /// where the store could not be written, and the next launch loads what it held before.
    static bool setTextureQuality(int quality);

    /// The frame that the window manager put around the window when the game last ran, where one was kept.
    static std::optional<engine::WindowFrame> windowFrame(engine::Storage& storage);
    /// Writes to the disk where it has changed.
    static void setWindowFrame(const engine::WindowFrame& frame);
};

} // namespace runevale
