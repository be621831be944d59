/*
 * Answers the preview button with a callout that holds a picture of tiles, and logs its closing.
 * The picture's name is built from `IdForType`, so an id of 3 needs a theme picture called
 * `tileset_preview_3`.
 */
#include "game/ui/screens/mainMenu/shop/ShopDetailsTileset.h"

#include "Utils.h"
#include "engine/controls/Button.h"
#include "engine/controls/Callout.h"
#include "game/defs/DefPremiumItem.h"
#include "game/ui/WindowParts.h"
#include "game/ui/screens/mainMenu/shop/CmpPreviewCallout.h"

namespace runevale {

void ShopDetailsTileset::onPreviewClickedCB() {
    Texture* tiles = themePicture("tileset_preview_" + std::to_string(def().IdForType));
    const Ref<Callout> callout =
        Callout::show(make<CmpPreviewCallout>("premium_item_preview_tileset", tiles), mPreviewButton);
    callout->addEventListener(Event::CLOSE, {this, [] { Utils::logInfo("Tileset preview callout closed"); }});
}

} // namespace runevale
