#pragma once

#include "Common.h"
#include "engine/controls/Control.h"

#include <string_view>

namespace runevale {

/// A short label that stands over pictures, on a soft dark plate that shows, hides and moves with it. Its size and
/// place are those of its text; the plate reaches beyond them.
class CmpPlatedLabel : public Control {
public:
    /// How far the plate's dark core reaches beyond the text at its sides, and above and below its line.
    struct Margins {
        double across = 0;
        double top = 0;
        double bottom = 0;
    };
    /// For a word in capitals in the small font, whose line leaves room above and below it for letters it lacks.
    static constexpr Margins BADGE_MARGINS{.across = 3, .top = -0.5, .bottom = -0.5};

    CmpPlatedLabel(std::string_view text, std::string_view styleName, Margins margins);

    void setTextFormat(const TextFormat& format);
    /// Pulses as a continue label does. The plate follows only part of the way, so that what lies beneath it stays
    /// hidden while the text is faint.
    void pulse();

protected:
    Size measure() const override;

private:
    void fitPlate();

    Margins mMargins;
    Ref<NineSliceImage> mPlate;
    Ref<Label> mLabel;
};

} // namespace runevale
