#pragma once

#include "Common.h"
#include "engine/controls/Button.h"

namespace engine {
class TouchEvent;
}

namespace runevale {

/// A button that acts inside the raw release following a press on it, wherever the pointer is by then: a browser opens
/// dialogs and fills the screen at no other moment.
class CmpRawReleaseButton : public Button {
public:
    static constexpr int DEFAULT_WIDTH = 120;
    static constexpr int DEFAULT_HEIGHT = 40;

protected:
    CmpRawReleaseButton(int customWidth, int customHeight);

    /// Runs at every release from a press until `disarm`.
    virtual void onRawRelease() = 0;
    void disarm();

private:
    void armCB(TouchEvent& event);
};

} // namespace runevale
