#pragma once

namespace engine {

/// Something that a `Juggler` moves on in time.
class Animatable {
public:
    virtual void advanceTime(double seconds) = 0;
    /// A juggler drops what has finished.
    virtual bool isFinished() const { return false; }

protected:
    ~Animatable() = default;
};

} // namespace engine
