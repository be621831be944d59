#pragma once

#include "engine/controls/Control.h"
#include "engine/controls/PressTracker.h"

namespace engine {

class TouchEvent;

/// A row of dots, one for each page, which can be tapped. Every change of page, by a tap or a call, sends
/// `Event::CHANGE`.
class PageIndicator : public Control {
public:
    explicit PageIndicator(int pageCount = 1);

    int pageCount() const { return mPageCount; }
    int selectedIndex() const { return mSelectedIndex; }
    /// Takes the nearest page that there is.
    void setSelectedIndex(int index);

    DisplayObject* hitTest(Point local) override;

protected:
    void draw() override;
    Size measure() const override;

private:
    void touchCB(TouchEvent& event);
    double firstCellX() const;

    int mPageCount;
    int mSelectedIndex = 0;
    PressTracker mPress;
};

} // namespace engine
