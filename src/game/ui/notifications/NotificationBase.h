#pragma once

#include "Common.h"
#include "engine/controls/Control.h"

namespace runevale {

/// The frame and the text box that the banners share. A banner is built, and sounds, when it reaches the stage.
class NotificationBase : public Control {
public:
    static constexpr Size SIZE{310, 68};

protected:
    NotificationBase() {
        setTouchable(false);
        setSightRole(SightRole::Window);
    }

    /// `icon` stands `margin` from the left edge, with the text beside it. Returns the text's label.
    Ref<Label> build(DisplayObject* icon, double margin, std::string_view text);
};

} // namespace runevale
