/*
 * Reads and writes the desktop settings in a key-value store of their own, which each call opens
 * anew. The functions that take a `Storage` work without the runtime; the others get the storage
 * from it. Values are checked when they are read and not when they are written. A write ends with
 * `flush`, whose failure is logged.
 */
#include "framework/DesktopSettings.h"

#include "Constants.h"
#include "Utils.h"
#include "engine/runtime/KeyValueStore.h"
#include "engine/runtime/Runtime.h"

#include <array>

namespace runevale {
namespace {

constexpr const char* TEXTURE_QUALITY = "textureQuality";
// A frame wider than this is not one that a window manager draws.
constexpr int MAX_FRAME_SIDE = 200;

// Ties a stored key to a member of `WindowFrame`, so that reading and writing go through one list
// and cannot disagree on a key.
struct FrameSide {
    const char* key;
    int WindowFrame::*side;
};
constexpr std::array<FrameSide, 4> FRAME_SIDES{{{"windowFrameTop", &WindowFrame::top},
                                                {"windowFrameLeft", &WindowFrame::left},
                                                {"windowFrameBottom", &WindowFrame::bottom},
                                                {"windowFrameRight", &WindowFrame::right}}};

KeyValueStore openStore() {
    return {runtime().storage(), Constants::DESKTOP_SETTINGS_NAME};
}

} // namespace

int DesktopSettings::textureQuality() {
    return textureQuality(runtime().storage());
}

int DesktopSettings::textureQuality(Storage& storage) {
    const KeyValueStore store(storage, Constants::DESKTOP_SETTINGS_NAME);
    const int stored = store.getInt(TEXTURE_QUALITY).value_or(DEFAULT_TEXTURE_QUALITY);
    // A value out of range gives the default and not the nearest limit: a stored 7 is read as 3,
    // not as 4.
    return stored >= MIN_TEXTURE_QUALITY && stored <= MAX_TEXTURE_QUALITY ? stored : DEFAULT_TEXTURE_QUALITY;
}

std::optional<WindowFrame> DesktopSettings::windowFrame(Storage& storage) {
    const KeyValueStore store(storage, Constants::DESKTOP_SETTINGS_NAME);
    WindowFrame frame;
    for (const FrameSide& each : FRAME_SIDES) {
        const std::optional<int> stored = store.getInt(each.key);
        // The frame is taken whole or not at all: 200 passes, but a single side that is missing,
        // negative or 201 discards the others too.
        if (!stored || *stored < 0 || *stored > MAX_FRAME_SIDE)
            return std::nullopt;
        frame.*each.side = *stored;
    }
    return frame;
}

void DesktopSettings::setWindowFrame(const WindowFrame& frame) {
    KeyValueStore store = openStore();
    for (const FrameSide& each : FRAME_SIDES)
        store.setInt(each.key, frame.*each.side);
    if (!store.flush())
        Utils::logWarning("The desktop settings could not be written");
}

bool DesktopSettings::setTextureQuality(int quality) {
    KeyValueStore store = openStore();
    store.setInt(TEXTURE_QUALITY, quality);
    if (store.flush())
        return true;
    Utils::logWarning("The desktop settings could not be written");
    // A write that failed only in syncing its folder has put the value in place all the same.
    return textureQuality() == quality;
}

} // namespace runevale
