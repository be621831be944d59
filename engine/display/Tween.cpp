/*
 * Moves a list of tracks from start to end values as a juggler feeds it time. The setters only
 * describe the tween; each advanceTime() works out the run and the progress within it from the
 * total elapsed time, then applies that progress to every track. Start values are read once, at
 * the first step past the delay. Setters and callbacks may cancel or reset the tween in the middle
 * of a step, so the generation and the finished state are checked again between tracks.
 */
#include "engine/display/Tween.h"

#include "engine/data/Error.h"
#include "engine/display/DisplayObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Eighteen frames are 0.3 s, though their sum falls just short of it.
constexpr double TIME_TOLERANCE = 1e-9;

} // namespace

Tween::Tween(Owner& owner, double seconds) : mOwner(&owner), mDuration(seconds) {}

Tween& Tween::reset(double seconds) {
    mTracks.clear();
    mDuration = seconds;
    mDelay = mElapsed = 0;
    mEase = Ease::Linear;
    mRuns = 1;
    mReverse = mStarted = mFinished = false;
    mOnComplete = nullptr;
    // Tells an advanceTime() that is still running further up the stack that its step is out of
    // date.
    ++mGeneration;
    return *this;
}

Tween& Tween::x(double end) {
    return property(&DisplayObject::x, &DisplayObject::setX, end);
}

Tween& Tween::y(double end) {
    return property(&DisplayObject::y, &DisplayObject::setY, end);
}

Tween& Tween::scaleX(double end) {
    return property(&DisplayObject::scaleX, &DisplayObject::setScaleX, end);
}

Tween& Tween::scaleY(double end) {
    return property(&DisplayObject::scaleY, &DisplayObject::setScaleY, end);
}

Tween& Tween::alpha(double end) {
    return property(&DisplayObject::alpha, &DisplayObject::setAlpha, end);
}

Tween& Tween::rotation(double end) {
    return property(&DisplayObject::rotation, &DisplayObject::setRotation, end);
}

Tween& Tween::width(double end) {
    return property(&DisplayObject::width, &DisplayObject::setWidth, end);
}

Tween& Tween::height(double end) {
    return property(&DisplayObject::height, &DisplayObject::setHeight, end);
}

Tween& Tween::property(Getter get, Setter set, double end) {
    auto* object = dynamic_cast<DisplayObject*>(mOwner.get());
    // With the owner gone this does not throw. The track gets no object, but it is never moved
    // either, as a tween without an owner counts as finished.
    if (mOwner && !object) {
        throw Error("Only the tween of a display object can move its properties");
    }
    mTracks.push_back({.end = end, .object = object, .get = get, .set = set});
    return *this;
}

Tween& Tween::to(double& value, double end) {
    mTracks.push_back({.end = end, .number = &value});
    return *this;
}

Tween& Tween::value(double start, double end, Callback<void(double)> apply) {
    mTracks.push_back({.start = start, .end = end, .apply = std::move(apply)});
    return *this;
}

Tween& Tween::ease(Ease ease) {
    mEase = ease;
    return *this;
}

Tween& Tween::delay(double seconds) {
    mDelay = seconds;
    return *this;
}

Tween& Tween::repeat(int count, bool reverse) {
    mRuns = count;
    mReverse = reverse;
    return *this;
}

Tween& Tween::onComplete(Callback<> callback) {
    mOnComplete = std::move(callback);
    return *this;
}

void Tween::advanceTime(double seconds) {
    // Any callback may cancel or reset the tween, after which this step has no more to say.
    const auto isCurrent = [this, generation = mGeneration] { return generation == mGeneration && !isFinished(); };
    mElapsed += seconds;
    // Time beyond the delay counts towards the first run: a delay of 0.5 s and 0.6 s elapsed start
    // it at 0.1 s.
    const double time = mElapsed - mDelay + TIME_TOLERANCE;
    if (!isCurrent() || time < 0) {
        return;
    }
    if (!std::exchange(mStarted, true)) {
        readStartValues();
    }
    // A tween without a duration has all its runs behind it at the first step and goes straight to
    // its final state.
    const double runs = mDuration > 0 ? time / mDuration : mRuns;
    const bool isOver = mRuns != FOREVER && runs >= mRuns;
    // With a duration of 2 s, 5 s are 2.5 runs: run 2 at ratio 0.5. If only 2 runs were asked for,
    // it rests at run 1 with ratio 1, which in reverse is progress 0, back at the start.
    const double run = isOver ? mRuns - 1 : std::floor(runs);
    const double ratio = isOver ? 1 : runs - run;
    const double progress = applyEase(mEase, mReverse && std::fmod(run, 2) == 1 ? 1 - ratio : ratio);
    for (std::size_t index = 0; isCurrent() && index < mTracks.size(); ++index) {
        mTracks[index].moveTo(progress);
    }
    if (isOver && isCurrent()) {
        // Finished is set and the callback taken out before the call, so the callback can reset
        // this tween and give it a new one.
        mFinished = true;
        std::exchange(mOnComplete, nullptr)();
    }
}

void Tween::readStartValues() {
    for (Track& track : mTracks) {
        // Tracks made by value() match neither case and keep the start they were given.
        if (track.object) {
            track.start = (track.object->*track.get)();
        } else if (track.number) {
            track.start = *track.number;
        }
    }
}

void Tween::Track::moveTo(double progress) const {
    // Returns `end` itself, which the sum could miss by a rounding error.
    const double value = progress == 1 ? end : start + (end - start) * progress;
    if (object) {
        (object->*set)(value);
    } else if (number) {
        *number = value;
    } else {
        apply(value);
    }
}

} // namespace engine
