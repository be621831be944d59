#pragma once

#include "Common.h"
#include "engine/controls/Control.h"

namespace runevale {

/// The content of a PREVIEW button's callout: the hero leans in beside a text and, if there is one, a picture.
class CmpPreviewCallout : public Control {
public:
    static constexpr int COMPONENT_WIDTH = 300;
    static constexpr int COMPONENT_HEIGHT = 70;
    static constexpr int SIDE_GAP = 10;

    explicit CmpPreviewCallout(std::string_view textToken, Texture* picture = nullptr);
};

} // namespace runevale
