/*
 * Shows one text hint at a time, as `show` closes the callout it holds before it opens another.
 */
#include "game/ui/widgets/HintCallout.h"

#include "engine/controls/Callout.h"
#include "engine/controls/Label.h"

namespace runevale {
namespace {

constexpr double MAX_TEXT_WIDTH = 265;

} // namespace

void HintCallout::show(std::string_view text, DisplayObject* origin, CalloutSide side) {
    close();
    const Ref<Label> label = make<Label>(text, "DescriptionLabel");
    // A text 200 wide keeps its width, while one of 300 is wrapped to 265.
    if (label->width() > MAX_TEXT_WIDTH)
        label->wrapTo(MAX_TEXT_WIDTH);
    mCallout = Callout::show(label, origin, {.side = side});
}

void HintCallout::close() {
    if (mCallout)
        mCallout->close();
}

} // namespace runevale
