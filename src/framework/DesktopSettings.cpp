#include "framework/DesktopSettings.h"

#include "Constants.h"
#include "Utils.h"
#include "engine/runtime/KeyValueStore.h"
#include "engine/runtime/Runtime.h"

namespace runevale {
namespace {

constexpr const char* TEXTURE_QUALITY = "textureQuality";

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
    return stored >= MIN_TEXTURE_QUALITY && stored <= MAX_TEXTURE_QUALITY ? stored : DEFAULT_TEXTURE_QUALITY;
}

void DesktopSettings::setTextureQuality(int quality) {
    KeyValueStore store = openStore();
    store.setInt(TEXTURE_QUALITY, quality);
    if (!store.flush())
        Utils::logWarning("The desktop settings could not be written");
}

} // namespace runevale
