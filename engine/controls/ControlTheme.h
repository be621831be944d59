#pragma once

#include "engine/core/Callback.h"
#include "engine/display/BitmapFont.h"
#include "engine/display/NineSliceImage.h"
#include "engine/display/TextSprite.h"
#include "engine/display/Texture.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A picture and the borders that keep their size when it is stretched.
struct Skin {
    Ref<Texture> texture;
    NineSliceImage::Borders borders;

    /// A frame of the picture's own size.
    Ref<NineSliceImage> createImage() const;
};

/// The look of a button, toggle, check box or radio button. A state without a picture shows `up`.
struct ButtonStyle {
    Ref<Texture> up, hover, down, disabled, selected;
    NineSliceImage::Borders borders;
    /// Off, the skin keeps its size and the label follows it, as with a check box.
    bool skinFillsButton = true;
    /// The size of a button that is given none; empty for that of `up`. A long label widens it.
    Size size;
    /// Shown while the button has no icon of its own.
    Ref<Texture> icon, disabledIcon;
    /// Laid over the skin while the button is selected.
    Ref<Texture> selectedMark;
    TextFormat label;
    /// The room between the label and the button's sides, or the skin that it follows.
    double padding = 0;
    /// How far below the middle the icon and label stand, at rest and while pressed.
    double contentY = 0, pressedContentY = 0;
    /// How much lower still the label stands, for capitals to look centred.
    double labelY = 0;
    std::string soundName;
};

struct SliderStyle {
    Skin track, fill;
    std::string thumbStyleName;
    double width = 0;
};

struct CalloutStyle {
    Skin frame;
    /// Points up. Its lowest `arrowOverlap` points lie over the frame.
    Ref<Texture> arrow;
    double arrowOverlap = 0;
    double padding = 0;
};

/// The styles that controls take their look from. The theme built last serves every control made afterwards.
class ControlTheme : public Owner {
public:
    ControlTheme();

    /// Raises an error while there is no theme.
    static const ControlTheme& current();

    /// The empty name is the default style. A name that the theme lacks raises an error.
    const TextFormat& labelStyle(std::string_view name) const;
    const ButtonStyle& buttonStyle(std::string_view name) const;
    const SliderStyle& sliderStyle(std::string_view name) const;

    template <class Style>
    using Styles = std::map<std::string, Style, std::less<>>;

    Styles<TextFormat> labelStyles;
    Styles<ButtonStyle> buttonStyles;
    Styles<SliderStyle> sliderStyles;
    CalloutStyle callout;
    /// Drawn around the focused button, `focusRingReach` beyond its sides.
    Skin focusRing;
    double focusRingReach = 0;
    Skin scrollThumb;
    Ref<Texture> pageDot, selectedPageDot;
    /// The glow that buttons start with; none where nothing hovers.
    std::optional<Color> hoverGlow;
    Callback<void(const std::string&)> playSound;
};

} // namespace engine
