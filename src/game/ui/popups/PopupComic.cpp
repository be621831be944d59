/*
 * Shows a comic page in a popup of fixed size, loading its picture on demand. `initialize` either
 * uses a texture that is already there or queues a load, which ends in `showPicture` or, on
 * failure, in `showMissingPage`. Both call `allowClose`, so the popup cannot be tapped away while
 * its page is still loading. The load may outlast the popup, so its callbacks hold it weakly.
 */
#include "game/ui/popups/PopupComic.h"

#include "Constants.h"
#include "Globals.h"
#include "Localize.h"
#include "Utils.h"
#include "engine/assets/AssetManager.h"
#include "engine/controls/Label.h"
#include "engine/display/Image.h"
#include "framework/AssetPaths.h"
#include "framework/PlayerDataManager.h"
#include "framework/ui/UiTheme.h"
#include "game/data/GameSave.h"
#include "game/ui/WindowParts.h"

#include <fmt/format.h>

namespace runevale {

namespace {

constexpr double FIRST_TIME_DELAY_SECONDS = 2;

// Comic 3 gives "comic_3". Comic 7 has two pictures: "comic_7b" in expert mode and "comic_7a"
// otherwise.
std::string pictureName(int comicId) {
    if (comicId != PopupComic::ALL_STARS_COMIC_ID)
        return fmt::format("comic_{}", comicId);
    return fmt::format("comic_{}{}", comicId, Globals::PlayerData->ActiveGameSave->ExpertMode ? 'b' : 'a');
}

} // namespace

PopupComic::PopupComic(const std::shared_ptr<PopupDataComic>& popupData)
    : PopupClickToContinueBase(popupData, true, popupData->FirstTimeShown ? FIRST_TIME_DELAY_SECONDS : 0),
      mPictureName(pictureName(popupData->ComicId)) {}

void PopupComic::initialize() {
    setSize(COMPONENT_WIDTH, COMPONENT_HEIGHT);
    // In a web build the texture may be loaded already; it is then shown without a new request.
    if (Constants::IS_WEB_BUILD && Globals::AssetManagerInstance->findTexture(mPictureName))
        showPicture();
    else
        loadPicture();
    PopupClickToContinueBase::initialize();
}

void PopupComic::loadPicture() {
    AssetManager* assets = Globals::AssetManagerInstance;
    AssetPaths::enqueuePicture(*assets, "comics/" + mPictureName);
    // These belong to the asset manager, so that a page that arrives after its popup has gone is freed too.
    const WeakRef<PopupComic> popup = this;
    // The name is copied into the callback because the popup that owns `mPictureName` may be gone
    // when the load ends.
    const auto progressCB = [assets, popup, name = mPictureName](double ratio) {
        // Progress is reported along the way; a ratio below 1 means that the picture is not ready.
        if (ratio < 1)
            return;
        if (popup)
            popup->showPicture();
        // From here on the picture lives exactly as long as it shows.
        assets->removeTexture(name);
    };
    const auto failureCB = [popup](const std::string& reason) {
        Utils::logWarning(reason);
        if (popup)
            popup->showMissingPage();
    };
    assets->loadQueue({assets, progressCB}, {assets, failureCB});
}

void PopupComic::showPicture() {
    addDecoration(*this, Globals::AssetManagerInstance->getTexture(mPictureName));
    allowClose();
}

void PopupComic::showMissingPage() {
    addWindowFrame(*this, Globals::Theme->createScale9ImageWindowFrame3(COMPONENT_WIDTH, COMPONENT_HEIGHT));
    centerDown(*addLabel(*this, Localize("comic_missing"), "DescriptionLabelCenterAligned", COMPONENT_WIDTH), *this, 0);
    allowClose();
}

void PopupComic::allowClose() {
    addEventListener(CLICK_SHIELD_TOUCHED, {this, &PopupComic::dismiss});
}

void PopupComic::onDispose() {
    // The callback is taken out of the data before it runs, so a second call would find an empty
    // one.
    std::exchange(popupData<PopupDataComic>().OnCloseCB, {})();
}

} // namespace runevale
