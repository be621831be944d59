/*
 * Puts controls through their life cycle with one shared queue. Invalidating a control on the
 * stage queues it once, and the stage's layout step or `validateAll` then validates the queue,
 * parents before children. A control off the stage only keeps its invalid mark, and joins the
 * queue when it is added.
 */
#include "engine/controls/Control.h"

#include "engine/controls/LayoutOrder.h"
#include "engine/core/RunState.h"
#include "engine/display/Stage.h"

#include <algorithm>
#include <tuple>

namespace engine {

/// The controls on the stage that wait for their `draw`.
class ValidationQueue : public Owner {
public:
    ValidationQueue() { stage().layoutDue.add({this, &ValidationQueue::flush}, LayoutOrder::CONTROLS); }

    void add(Control& control) { mWaiting.push_back({&control, depthOf(control), mWaiting.size()}); }

    void flush() {
        for (int pass = 0; pass < MAX_PASSES && !(mWaiting.empty() && mBatch.empty()); ++pass) {
            // Parents go first, because they resize their children.
            std::sort(mWaiting.begin(), mWaiting.end(), [](const Entry& a, const Entry& b) {
                // Deepest first, because the batch is emptied from its back: depths 2, 0, 1 sort
                // to 2, 1, 0, and 0 is validated first. At equal depth the earlier arrival goes
                // first.
                return std::tie(a.depth, a.arrival) > std::tie(b.depth, b.arrival);
            });
            validateBatch();
        }
    }

private:
    /// Bounds the work of one frame when controls keep invalidating each other.
    static constexpr int MAX_PASSES = 8;

    struct Entry {
        WeakRef<Control> control;
        int depth;
        std::size_t arrival;
    };

    static int depthOf(const DisplayObject& object) { return object.parent() ? depthOf(*object.parent()) + 1 : 0; }

    // Entries are taken out one by one, so that a `draw` that throws loses no other control its turn.
    void validateBatch() {
        // Entries left over from a `draw` that threw stay in front, so they are taken after the
        // new ones.
        mBatch.insert(mBatch.end(), mWaiting.begin(), mWaiting.end());
        mWaiting.clear();
        while (!mBatch.empty()) {
            Control* control = mBatch.back().control;
            mBatch.pop_back();
            if (control) {
                // Lowered before validating, so that a control that invalidates itself while
                // drawing is queued again for the next pass.
                control->mQueued = false;
                if (control->isOnStage()) {
                    control->validate();
                }
            }
        }
    }

    std::vector<Entry> mWaiting;
    std::vector<Entry> mBatch;
};

namespace {

/// Raises a flag for the length of a scope.
class Raised {
public:
    explicit Raised(bool& flag) : mFlag(flag) { mFlag = true; }
    ~Raised() { mFlag = false; }

private:
    bool& mFlag;
};

} // namespace

void Control::invalidate() {
    mInvalid = true;
    enqueue();
}

void Control::validate() {
    initializeOnce();
    if (mBusy || !mInvalid || isDisposed()) {
        return;
    }
    const Raised busy(mBusy);
    // Cleared before `draw`, so that an invalidation made while drawing is not lost.
    mInvalid = false;
    draw();
}

void Control::validateAll() {
    runState<ValidationQueue>().flush();
}

void Control::setWidth(double width) {
    if (mWidth != width) {
        mWidth = width;
        invalidate();
    }
}

void Control::setHeight(double height) {
    if (mHeight != height) {
        mHeight = height;
        invalidate();
    }
}

void Control::setEnabled(bool enabled) {
    if (mEnabled != enabled) {
        mEnabled = enabled;
        invalidate();
    }
}

Rect Control::transformedBounds(const Matrix& matrix) const {
    return matrix.apply(Rect{0, 0, ownWidth(), ownHeight()});
}

// Takes the farthest right and bottom edges, starting from zero: children spanning 10 to 60 and 40
// to 70 give a width of 70. What reaches left of or above the origin adds nothing.
Size Control::measure() const {
    Size reach;
    for (const DisplayObject* child : children()) {
        const Rect area = child->bounds();
        reach = {std::max(reach.width, area.right()), std::max(reach.height, area.bottom())};
    }
    return reach;
}

void Control::onAddedToStage() {
    initializeOnce();
    if (mInvalid) {
        enqueue();
    }
}

void Control::initializeOnce() {
    if (mInitialized || isDisposed()) {
        return;
    }
    // Set first, so that `initialize` may call `validate` without starting over; the raised flag
    // holds back `draw` meanwhile.
    mInitialized = true;
    const Raised busy(mBusy);
    initialize();
}

void Control::enqueue() {
    if (!mQueued && isOnStage()) {
        mQueued = true;
        runState<ValidationQueue>().add(*this);
    }
}

} // namespace engine
