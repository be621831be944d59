#pragma once

#include "engine/controls/Control.h"
#include "engine/controls/Layout.h"

#include <optional>

namespace engine {

class NineSliceImage;
class TouchEvent;
class WheelEvent;
struct Touch;

/// A window onto its children, which the player drags, throws, turns the wheel over and moves with the arrow and page
/// keys. It never scrolls past an edge.
///
///     mGrid = add<ScrollContainer>();
///     mGrid->setSize(320, 160);
///     mGrid->setLayout({.flow = Layout::Flow::TiledRows, .gapX = 14, .gapY = 7, .paddingY = 8});
///     mGrid->addChild(icon);
///
/// Its own space is that of the content, so a child's position can be compared with `scrollPosition`. A drag takes the
/// press away from the button it began on. Changes of the children are noticed without a call.
class ScrollContainer : public Control {
public:
    enum class Axis { Horizontal, Vertical };

    /// A drag, throw or glide has started; the position has changed; all has come to rest.
    static constexpr EventType<> SCROLL_START{"scrollStart"};
    static constexpr EventType<> SCROLL{"scroll"};
    static constexpr EventType<> SCROLL_COMPLETE{"scrollComplete"};
    static constexpr double PAGE_THROW_SECONDS = 0.5;

    explicit ScrollContainer(Axis axis = Axis::Vertical);

    void setLayout(const Layout& layout);
    /// On at first. Off, children show and take touches beyond the container's sides.
    void setClipContent(bool clip);
    /// Off at first. The bar shows along a vertical container whose content does not fit, and can be dragged.
    void setShowScrollBar(bool show);
    /// Keeps the content on whole points. Off at first.
    void setSnapToPixels(bool snap) { mSnapToPixels = snap; }
    /// Comes to rest only on whole pages, a page being the container's own size. Off at first.
    void setSnapToPages(bool snap) { mSnapToPages = snap; }
    /// The distance of one notch of the mouse wheel.
    void setWheelStep(double step) { mWheelStep = step; }
    /// The distance of one press of Up or Down; the wheel's step at first.
    void setArrowStep(double step) { mArrowStep = step; }

    /// How far the content has moved along the axis, from 0 to `maxScrollPosition`.
    double scrollPosition() const;
    /// Lays the children out first, so it is right at once after a change.
    double maxScrollPosition();
    /// Jumps, or glides for `seconds`, to the nearest possible position.
    void scrollTo(double position, double seconds = 0);
    void stopScrolling();
    /// Glides by an arrow step for Up and Down, and by the view's length for Page Up and Page Down, as the wheel does.
    /// The window that shows the container hands it the keys, as only it knows whether they are meant for it. False
    /// for another key, and where nothing can scroll.
    bool scrollByKey(int keyCode);
    /// True from `SCROLL_START` to `SCROLL_COMPLETE`.
    bool isScrolling() const { return mScrolling; }
    /// Whether that touch is dragging the content.
    bool isDraggedBy(int touchId) const { return mDrag && mDrag->isMoving && mDrag->touchId == touchId; }

    /// The page in view, or the one being glided to.
    int pageIndex() const;
    void scrollToPage(int index, double seconds = 0);

    Matrix localMatrix() const override;
    Rect transformedBounds(const Matrix& matrix) const override;
    DisplayObject* hitTest(Point local) override;
    void paint(Painter& painter, const Matrix& matrix, double alpha) override;

protected:
    void draw() override;

private:
    struct Drag {
        int touchId = 0;
        bool isMoving = false;
        /// Points of content to a point of the finger's way: -1, or more when the scroll bar is held.
        double gearing = -1;
        double startFinger = 0;
        double startPosition = 0;
        double lastPosition = 0;
        double lastTime = 0;
        double velocity = 0;
    };

    void addedToStageCB();
    void removedFromStageCB();
    void touchCB(TouchEvent& event);
    void wheelCB(WheelEvent& event);
    void beginDrag(const Touch& touch);
    void continueDrag(const Touch& touch);
    void endDrag(const Touch& touch);
    void throwContent(double velocity);
    /// Glides `steps` of `step`, or as many pages where it comes to rest only on them, from where it is going.
    void glideBy(double steps, double step);
    void glideTo(double position, double seconds);
    void glideEndedCB();
    void stopGlide();
    void moveTo(double position);
    void setScrolling(bool scrolling);
    void validateChildren();
    void arrangeContent();
    void updateClip();
    Rect viewport() const;
    double viewLength() const;
    double along(Point point) const { return mAxis == Axis::Horizontal ? point.x : point.y; }
    double fingerPosition(const Touch& touch) const;
    bool showsScrollBar() const { return mScrollThumb && mMaxPosition > 0; }
    Rect scrollThumbArea() const;
    bool isOnScrollBar(Point local) const;

    Axis mAxis;
    Layout mLayout;
    bool mClipContent = true;
    bool mSnapToPixels = false;
    bool mSnapToPages = false;
    bool mScrolling = false;
    double mWheelStep = 50;
    std::optional<double> mArrowStep;
    double mPosition = 0;
    double mMaxPosition = 0;
    std::optional<Drag> mDrag;
    std::optional<double> mGlideTarget;
    Owner mGlideOwner;
    Ref<NineSliceImage> mScrollThumb;
};

} // namespace engine
