/*
 * Answers the preview button with a callout that is given a text but no picture, anchored to that
 * button.
 */
#include "game/ui/screens/mainMenu/shop/ShopDetailsMusic.h"

#include "engine/controls/Button.h"
#include "engine/controls/Callout.h"
#include "game/ui/screens/mainMenu/shop/CmpPreviewCallout.h"

namespace runevale {

void ShopDetailsMusic::onPreviewClickedCB() {
    Callout::show(make<CmpPreviewCallout>("premium_item_preview_music"), mPreviewButton);
}

} // namespace runevale
