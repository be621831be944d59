/*
 * Runs the root of the display tree. Each frame, advanceTime sends the frame event to the
 * listeners, moves the juggler on and then emits layoutDue, so layout sees the values that both
 * have left. paintInto then fits the stage's area into the target and draws either the cover or
 * the tree with its statistics. The stage and the global dispatcher are both kept in the run's
 * state.
 */
#include "engine/display/Stage.h"

#include "engine/core/RunState.h"
#include "engine/display/Gpu.h"
#include "engine/display/Juggler.h"
#include "engine/display/Painter.h"
#include "engine/display/TouchProcessor.h"
#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr double STATS_BAR_HEIGHT = 3;
constexpr Color STATS_TIME_COLOR = 0x40FF40;
constexpr Color STATS_CALLS_COLOR = 0xFFD040;

template <class T>
struct Shared {
    Ref<T> object = make<T>();
};

Painter::CornerColors plain(Color color) {
    return {color, color, color, color};
}

} // namespace

Stage::Stage() : mTouches(std::make_unique<TouchProcessor>(*this)) {
    // The stage has no parent to take its presence from, and its own syncStagePresence does
    // nothing, so this flag is what puts the tree below it on stage.
    mOnStage = true;
}

// Defined here because deleting the TouchProcessor needs its full type, which the header only
// declares.
Stage::~Stage() = default;

void Stage::stop() {
    // The flag falls before the touches are cancelled, so whoever hears of it finds the stage
    // stopped, and a second call does nothing.
    if (std::exchange(mStarted, false)) {
        mTouches->cancelAll();
        layoutDue.emit();
    }
}

void Stage::setMultitouch(bool enabled) {
    mTouches->setMultitouch(enabled);
}

DisplayObject* Stage::hitTest(Point local) {
    const bool reachable = touchable() && !mCover && Rect{0, 0, mSize.width, mSize.height}.contains(local);
    DisplayObject* hit = reachable ? Sprite::hitTest(local) : nullptr;
    return hit ? hit : this;
}

Bitmap Stage::drawToBitmap(DisplayObject& object, const Rect& area, double scale) {
    // Deferred layout is settled first, as the call may come in the middle of a frame.
    layoutDue.emit();
    // Rounds up: 10.2 points at scale 2 make 21 pixels. An empty area still gets one pixel.
    const auto pixels = [scale](double points) { return std::max(1, static_cast<int>(std::ceil(points * scale))); };
    return Gpu::current()->drawToBitmap(pixels(area.width), pixels(area.height), [&](Painter& painter) {
        // Moves the area's corner to pixel 0: with x = 10 and scale 2 the shift is -20. The
        // object's own position and alpha are left out.
        painter.paint(object, {scale, 0, 0, scale, -area.x * scale, -area.y * scale}, 1);
    });
}

void Stage::addFrameListener(DisplayObject& listener) {
    if (std::find(mFrameListeners.begin(), mFrameListeners.end(), &listener) == mFrameListeners.end()) {
        mFrameListeners.emplace_back(&listener);
    }
}

void Stage::advanceTime(double seconds) {
    mLastFrameSeconds = seconds;
    std::erase_if(mFrameListeners, [](const WeakRef<DisplayObject>& listener) { return !listener; });
    // The count is taken beforehand, so a listener added during the walk waits for the next frame.
    for (std::size_t index = 0, count = mFrameListeners.size(); index < count; ++index) {
        DisplayObject* listener = mFrameListeners[index];
        if (listener && listener->isOnStage()) {
            runtime().guard([listener, seconds] {
                FrameEvent event(seconds);
                listener->dispatchEvent(event);
            });
        }
    }
    runtime().guard([seconds] { juggler().advanceTime(seconds); });
    runtime().guard([this] { layoutDue.emit(); });
}

void Stage::paintInto(Painter& painter, const Rect& area) {
    const Rect own{0, 0, mSize.width, mSize.height};
    const Matrix matrix = Matrix::mapping(own, area);
    painter.clear(BLACK);
    painter.setState({painter.state().clip.intersected(area)});
    if (mCover) {
        painter.paint(*mCover, matrix * mCover->localMatrix(), mCover->alpha());
        return;
    }
    if (mColor != BLACK) {
        painter.fill(matrix, own, plain(mColor), 1);
    }
    painter.paint(*this, matrix, 1);
    if (mShowStats) {
        paintStats(painter, matrix);
    }
}

// One point of length stands for a millisecond or a draw call.
void Stage::paintStats(Painter& painter, const Matrix& matrix) const {
    painter.fill(matrix, {0, 0, mLastFrameSeconds * 1000, STATS_BAR_HEIGHT}, plain(STATS_TIME_COLOR), 1);
    painter.fill(matrix, {0, STATS_BAR_HEIGHT, double(painter.drawCalls()), STATS_BAR_HEIGHT}, plain(STATS_CALLS_COLOR),
                 1);
}

void Stage::releaseResources() {
    // The paths of touches lead back to the stage.
    mTouches = std::make_unique<TouchProcessor>(*this);
    // The cover is no child, so removing the children would not let go of it.
    mCover = nullptr;
    Sprite::releaseResources();
}

Stage& stage() {
    return *runState<Shared<Stage>>().object;
}

EventDispatcher& globalEvents() {
    return *runState<Shared<EventDispatcher>>().object;
}

} // namespace engine
