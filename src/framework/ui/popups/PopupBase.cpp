#include "framework/ui/popups/PopupBase.h"

#include "Utils.h"
#include "engine/controls/Button.h"
#include "engine/controls/PressTracker.h"

#include <fmt/format.h>

namespace runevale {

void PopupBase::escapePressed() {
    // What stands over the button, such as a hint or a darkened swap, would take the click.
    if (Button* button = closeButton(); button && isReachable(*button))
        button->trigger();
}

void PopupBase::releaseResources() {
    Utils::logInfo(fmt::format("Popup of type {} disposed", Utils::typeName(typeid(*this))));
    Control::releaseResources();
}

} // namespace runevale
