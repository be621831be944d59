#pragma once

#include "Shell.h"

namespace runevale {

/// The entry object of the phone and tablet edition: it lays the game out for whatever device it finds itself on.
class vexlore_app : public Shell {
public:
    std::optional<DefDevice> foreseeDevice(Storage& storage, const std::optional<DeviceFacts>& facts) const override;
    /// In a window, one of the screen's size that it stands in for.
    std::optional<ForeseenWindow> foreseeWindow(Storage& storage, const std::optional<DeviceFacts>& facts) override;

protected:
    DefDevice chooseDevice() override;
    std::optional<Rect> viewport() const override;
};

} // namespace runevale
