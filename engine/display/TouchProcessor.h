#pragma once

#include "engine/display/InputEvents.h"
#include "engine/runtime/Input.h"

namespace engine {

/// Turns pointer reports into touch events. Reports of different fingers that follow each other share one event.
class TouchProcessor {
public:
    explicit TouchProcessor(Stage& stage) : mStage(stage) {}

    void setMultitouch(bool enabled) { mMultitouch = enabled; }

    /// `pointer` is in stage points. A pointer that `hovers` also reports where it rests.
    void report(const PointerInput& pointer, bool hovers);
    /// Dispatches what has been reported.
    void flush();
    /// Ends every touch in the `Cancelled` phase.
    void cancelAll();

private:
    using Path = std::vector<Ref<DisplayObject>>;

    Touch* find(int id);
    bool acceptsAnotherFinger() const;
    /// Hit-tests afresh, as a touch that begins and a mouse that hovers do.
    void aim(const PointerInput& pointer, TouchPhase phase);
    void change(Touch& touch, TouchPhase phase, Point position);

    Stage& mStage;
    bool mMultitouch = true;
    std::vector<Touch> mTouches;
    std::vector<int> mChangedIds;
    std::vector<Path> mPathsToNotify;
};

} // namespace engine
