/*
 * Keeps a plate fitted round a label whose text alone gives the control its size. Whatever changes
 * the text's measure has to end in `fitPlate`, as the constructor and `setTextFormat` do.
 */
#include "game/ui/widgets/CmpPlatedLabel.h"

#include "Globals.h"
#include "Utils.h"
#include "engine/controls/Label.h"
#include "engine/display/NineSliceImage.h"
#include "framework/ui/UiTheme.h"
#include "game/ui/WindowParts.h"

namespace runevale {
namespace {

constexpr double PLATE_DIM_ALPHA = 0.8;

} // namespace

CmpPlatedLabel::CmpPlatedLabel(std::string_view text, std::string_view styleName, Margins margins) : mMargins(margins) {
    setTouchable(false);
    mPlate = Globals::Theme->createScale9ImageLabelPlate(0, 0);
    mPlate->setTouchable(false);
    mPlate->setSightRole(SightRole::TextPlate);
    // Added before the label, so that the plate is drawn beneath the text.
    addChild(mPlate);
    mLabel = addLabel(*this, text, styleName);
    fitPlate();
}

void CmpPlatedLabel::setTextFormat(const TextFormat& format) {
    mLabel->setTextFormat(format);
    fitPlate();
}

void CmpPlatedLabel::pulse() {
    Utils::createContinueLabelTween(*mLabel);
    Utils::createContinueLabelTween(*mPlate, PLATE_DIM_ALPHA);
}

Size CmpPlatedLabel::measure() const {
    return mLabel->textSize();
}

void CmpPlatedLabel::fitPlate() {
    const Size text = mLabel->textSize();
    const double fade = UiTheme::LABEL_PLATE_FADE;
    // The faded rim lies outside the margins, so it is added on each side. With `BADGE_MARGINS`
    // and a text 40 wide, the dark core is 46 wide and starts 3 left of the text.
    mPlate->setPosition(-mMargins.across - fade, -mMargins.top - fade);
    mPlate->setSize(text.width + 2 * (mMargins.across + fade), text.height + mMargins.top + mMargins.bottom + 2 * fade);
}

} // namespace runevale
