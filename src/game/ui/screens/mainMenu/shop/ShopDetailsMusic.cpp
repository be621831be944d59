#include "game/ui/screens/mainMenu/shop/ShopDetailsMusic.h"

#include "engine/controls/Button.h"
#include "engine/controls/Callout.h"
#include "game/ui/screens/mainMenu/shop/CmpPreviewCallout.h"

namespace runevale {
namespace {

constexpr std::string_view PREVIEW_TOKEN = "Woot this is some test stuff for previewing a music track in the premium shop!";

} // namespace

void ShopDetailsMusic::onPreviewClickedCB() {
    Callout::show(make<CmpPreviewCallout>(PREVIEW_TOKEN), mPreviewButton);
}

} // namespace runevale
