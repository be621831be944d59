/*
 * Assembles a banner in layers: the frame, the text box, the icon, then the label, whose place
 * depends on the icon's size.
 */
#include "game/ui/notifications/NotificationBase.h"

#include "Globals.h"
#include "engine/controls/Label.h"
#include "framework/ui/UiTheme.h"
#include "game/ui/WindowParts.h"

#include <algorithm>

namespace runevale {

namespace {

constexpr Size TEXT_BOX{225, 35};
constexpr int TEXT_BOX_X = 65;
constexpr int TEXT_GAP = 10;
/// The least room between the text and the sides of its box.
constexpr int TEXT_INSET = 5;

} // namespace

Ref<Label> NotificationBase::build(DisplayObject* icon, double margin, std::string_view text) {
    addWindowFrame(*this, Globals::Theme->createScale9ImageWindowFrame1(SIZE.width, SIZE.height));
    const Ref<NineSliceImage> box = Globals::Theme->createScale9ImageRendererBg(TEXT_BOX.width, TEXT_BOX.height);
    addChild(box);
    centerDown(*box, *this, TEXT_BOX_X);
    addChild(icon);
    centerDown(*icon, *this, margin);

    // A wide icon pushes the text to the right. The box spans 65 to 290: an icon ending at 52
    // leaves the text at 70 with 215 of width, one ending at 70 moves it to 80 with 205.
    const double left = std::max(icon->bounds().right() + TEXT_GAP, box->x() + TEXT_INSET);
    const Ref<Label> label = addLabel(*this, text, "DescriptionLabel");
    fitLabel(*label, box->bounds().right() - TEXT_INSET - left, TEXT_BOX.height);
    centerDown(*label, *this, left);
    return label;
}

} // namespace runevale
