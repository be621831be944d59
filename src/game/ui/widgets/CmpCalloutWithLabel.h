#pragma once

#include "Common.h"
#include "engine/controls/Control.h"

namespace runevale {

/// A block of wrapped text to fill a callout. It tells its owner when it goes, whatever closed the callout.
class CmpCalloutWithLabel : public Control {
public:
    static constexpr int COMPONENT_WIDTH = 300;
    static constexpr int SIDE_GAP = 10;

    explicit CmpCalloutWithLabel(std::string_view text, Callback<> onCloseCB = {});

protected:
    void onDispose() override { mOnCloseCB(); }

private:
    Callback<> mOnCloseCB;
};

} // namespace runevale
