/*
 * Looks styles up by name in the theme that was constructed last. The slot for that theme does not
 * keep it alive, so something else must hold the theme while controls are made.
 */
#include "engine/controls/ControlTheme.h"

#include "engine/core/RunState.h"
#include "engine/data/Error.h"

#include <fmt/format.h>

namespace engine {
namespace {

struct InstalledTheme {
    WeakRef<const ControlTheme> theme;
};

// The returned reference points into the theme's map, so it holds only while the theme and that
// entry exist.
template <class Style>
const Style& findStyle(const ControlTheme::Styles<Style>& styles, std::string_view kind, std::string_view name) {
    const auto found = styles.find(name);
    if (found == styles.end()) {
        throw Error(fmt::format("The theme has no {} style \"{}\"", kind, name));
    }
    return found->second;
}

} // namespace

Ref<NineSliceImage> Skin::createImage() const {
    return make<NineSliceImage>(texture, borders);
}

ControlTheme::ControlTheme() {
    runState<InstalledTheme>().theme = this;
}

const ControlTheme& ControlTheme::current() {
    // Null before the first theme and once the latest is gone, even if an older one still exists.
    const ControlTheme* theme = runState<InstalledTheme>().theme;
    if (!theme) {
        throw Error("A control was made before the theme was loaded");
    }
    return *theme;
}

const TextFormat& ControlTheme::labelStyle(std::string_view name) const {
    return findStyle(labelStyles, "label", name);
}

const ButtonStyle& ControlTheme::buttonStyle(std::string_view name) const {
    return findStyle(buttonStyles, "button", name);
}

const SliderStyle& ControlTheme::sliderStyle(std::string_view name) const {
    return findStyle(sliderStyles, "slider", name);
}

} // namespace engine
