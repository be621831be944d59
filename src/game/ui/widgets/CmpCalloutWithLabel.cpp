/*
 * Wraps the text to 280 within a width of 300. The wrap has to come before `setSize`, which takes
 * its height from the wrapped lines.
 */
#include "game/ui/widgets/CmpCalloutWithLabel.h"

#include "engine/controls/Label.h"

namespace runevale {
namespace {

constexpr int BOTTOM_GAP = 3;

} // namespace

CmpCalloutWithLabel::CmpCalloutWithLabel(std::string_view text, Callback<> onCloseCB)
    : mOnCloseCB(std::move(onCloseCB)) {
    const Ref<Label> label = add<Label>(text, "DescriptionLabel");
    label->wrapTo(COMPONENT_WIDTH - 2 * SIDE_GAP);
    label->setX(SIDE_GAP);
    setSize(COMPONENT_WIDTH, label->height() + BOTTOM_GAP);
}

} // namespace runevale
