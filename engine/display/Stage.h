#pragma once

#include "engine/data/Bitmap.h"
#include "engine/display/Sprite.h"

namespace engine {

class Juggler;
class TouchProcessor;

/// The top of the display tree: a fixed area in points that is scaled evenly into the window. It takes every touch that
/// nothing else takes, and the key events.
class Stage : public Sprite {
public:
    Stage();
    ~Stage() override;

    double stageWidth() const { return mSize.width; }
    double stageHeight() const { return mSize.height; }
    void setStageSize(Size size) { mSize = size; }
    void setColor(Color color) { mColor = color; }

    /// The density that pictures are loaded at, in pixels to a point.
    double contentScale() const { return mContentScale; }
    void setContentScale(double scale) { mContentScale = scale; }

    /// Where the stage lies on the device's screen, in that screen's pixels; the screen is then what is fitted into the
    /// window. Without a viewport the stage itself is.
    void setViewport(std::optional<Rect> viewport) { mViewport = viewport; }
    const std::optional<Rect>& viewport() const { return mViewport; }

    /// While the stage is stopped, as it is at first, no frame, tween or input is delivered.
    void start() { mStarted = true; }
    void stop();
    bool isStarted() const { return mStarted; }

    /// Shows `cover` over black in place of everything else, also while stopped; null takes it away.
    void setCover(DisplayObject* cover) { mCover = cover; }
    DisplayObject* cover() const { return mCover; }

    /// Off, only the first finger counts.
    void setMultitouch(bool enabled);
    /// Shows the frame time and the number of draw calls as two bars in a corner.
    void setShowStats(bool show) { mShowStats = show; }

    /// The object that a touch at a stage point would hit: the stage itself when there is no other.
    DisplayObject* hitTest(Point local) override;

    /// Draws `area` of an object's own space into a bitmap of `scale` pixels to a point, see-through where it is bare.
    Bitmap drawToBitmap(DisplayObject& object, const Rect& area, double scale);

    /// Sent after each frame's update and before anything is drawn: the moment for deferred layout.
    Signal<> layoutDue;

    // Used by the runtime.
    void advanceTime(double seconds);
    /// Draws the stage into `area` of the painter's target.
    void paintInto(Painter& painter, const Rect& area);
    TouchProcessor& touches() { return *mTouches; }
    void addFrameListener(DisplayObject& listener);

private:
    void releaseResources() override;
    void syncStagePresence() override {}
    void paintStats(Painter& painter, const Matrix& matrix) const;

    Size mSize;
    Color mColor = BLACK;
    double mContentScale = 1;
    double mLastFrameSeconds = 0;
    std::optional<Rect> mViewport;
    bool mStarted = false;
    bool mShowStats = false;
    Ref<DisplayObject> mCover;
    std::unique_ptr<TouchProcessor> mTouches;
    std::vector<WeakRef<DisplayObject>> mFrameListeners;
};

/// The run's stage.
Stage& stage();

/// Where named events without a sender are announced to whoever listens.
EventDispatcher& globalEvents();

} // namespace engine
