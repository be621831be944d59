#include "framework/ui/popups/PopupBase.h"

#include "Utils.h"

#include <fmt/format.h>

namespace runevale {

void PopupBase::releaseResources() {
    Utils::logInfo(fmt::format("Popup of type {} disposed", Utils::typeName(typeid(*this))));
    Control::releaseResources();
}

} // namespace runevale
