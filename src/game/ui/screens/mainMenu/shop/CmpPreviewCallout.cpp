/*
 * Lays out a fixed-size, untouchable panel with the hero's picture, a localized text and an
 * optional second picture.
 */
#include "game/ui/screens/mainMenu/shop/CmpPreviewCallout.h"

#include "Localize.h"
#include "engine/controls/Label.h"
#include "engine/display/Image.h"
#include "game/ui/WindowParts.h"
#include "game/ui/tutorials/HintHero.h"

namespace runevale {
namespace {

constexpr double TEXT_WIDTH = 240;
constexpr double PICTURE_SIDE_GAP = 25;

} // namespace

CmpPreviewCallout::CmpPreviewCallout(std::string_view textToken, Texture* picture) {
    setSize(COMPONENT_WIDTH, COMPONENT_HEIGHT);
    setTouchable(false);
    HintHero({COMPONENT_WIDTH, COMPONENT_HEIGHT}, false).place(*addThemePicture(*this, HintHero::PICTURE));
    // The text column is set from the right: 300 - 10 - 240 puts it at x 50, which leaves the left
    // side to the hero.
    addLabel(*this, Localize(textToken), "DescriptionLabel", TEXT_WIDTH)->setX(COMPONENT_WIDTH - SIDE_GAP - TEXT_WIDTH);
    if (picture) {
        const Ref<Image> image = addDecoration(*this, picture);
        // The picture's right edge lies at 300 - 25 = 275 and it stands on the bottom edge,
        // whatever its size.
        image->setPosition(COMPONENT_WIDTH - PICTURE_SIDE_GAP - image->width(), COMPONENT_HEIGHT - image->height());
    }
}

} // namespace runevale
