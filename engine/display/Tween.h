#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/display/Animatable.h"
#include "engine/display/Ease.h"

#include <vector>

namespace engine {

class DisplayObject;

/// Moves values to their targets over a time, and ends without a word when its owner goes.
///
///     juggler().tween(popup, 0.3).x(40).alpha(1).ease(Ease::Out).onComplete({this, &Menu::shownCB});
///
/// Start values are read when the delay is over. Keep a `Ref<Tween>` (from `&tween`) to `cancel` it, or to take it off
/// its juggler and put it back where it stopped.
class Tween : public Object, public Animatable {
public:
    static constexpr int FOREVER = 0;

    Tween(Owner& owner, double seconds);

    /// Forgets everything but the owner and starts afresh. A finished tween has to be added to a juggler again.
    Tween& reset(double seconds);

    /// Properties of the owner, which must be a display object.
    Tween& x(double end);
    Tween& y(double end);
    Tween& moveTo(double endX, double endY) { return x(endX).y(endY); }
    Tween& scaleX(double end);
    Tween& scaleY(double end);
    Tween& scale(double end) { return scaleX(end).scaleY(end); }
    Tween& alpha(double end);
    Tween& rotation(double end);
    Tween& width(double end);
    Tween& height(double end);
    /// A number that lives as long as the owner.
    Tween& to(double& value, double end);
    /// A number that is handed to `apply` at each step.
    Tween& value(double start, double end, Callback<void(double)> apply);

    Tween& ease(Ease ease);
    Tween& delay(double seconds);
    /// Runs `count` times in all; with `reverse` every second run goes backwards.
    Tween& repeat(int count, bool reverse = false);
    Tween& onComplete(Callback<> callback);

    /// Stops where it is, without the completion callback.
    void cancel() { mFinished = true; }
    bool isFinished() const override { return mFinished || isDisposed() || !mOwner; }
    bool belongsTo(const Owner* owner) const { return mOwner == owner; }
    void advanceTime(double seconds) override;

private:
    using Getter = double (DisplayObject::*)() const;
    using Setter = void (DisplayObject::*)(double);

    struct Track {
        double start = 0;
        double end = 0;
        DisplayObject* object = nullptr;
        Getter get = nullptr;
        Setter set = nullptr;
        double* number = nullptr;
        Callback<void(double)> apply;

        void moveTo(double progress) const;
    };

    Tween& property(Getter get, Setter set, double end);
    void readStartValues();

    WeakRef<Owner> mOwner;
    std::vector<Track> mTracks;
    double mDuration = 0;
    double mDelay = 0;
    double mElapsed = 0;
    Ease mEase = Ease::Linear;
    int mRuns = 1;
    bool mReverse = false;
    bool mStarted = false;
    bool mFinished = false;
    unsigned mGeneration = 0;
    Callback<> mOnComplete;
};

} // namespace engine
