#include "game/ui/screens/mainMenu/shop/CmpPreviewCallout.h"

#include "Localize.h"
#include "engine/controls/Label.h"
#include "engine/display/Image.h"
#include "game/ui/WindowParts.h"

namespace runevale {
namespace {

constexpr double HERO_X = -60;
constexpr double TEXT_WIDTH = 240;
constexpr double PICTURE_SIDE_GAP = 25;

} // namespace

CmpPreviewCallout::CmpPreviewCallout(std::string_view textToken, Texture* picture) {
    setSize(COMPONENT_WIDTH, COMPONENT_HEIGHT);
    setTouchable(false);
    centerDown(*addThemePicture(*this, "mortlin_tutorial"), *this, HERO_X);
    addLabel(*this, Localize(textToken), "DescriptionLabel", TEXT_WIDTH)->setX(COMPONENT_WIDTH - SIDE_GAP - TEXT_WIDTH);
    if (picture) {
        const Ref<Image> image = addDecoration(*this, picture);
        image->setPosition(COMPONENT_WIDTH - PICTURE_SIDE_GAP - image->width(), COMPONENT_HEIGHT - image->height());
    }
}

} // namespace runevale
