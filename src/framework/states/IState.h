#pragma once

#include "Common.h"
#include "framework/states/StateType.h"

namespace runevale {

/// One state of a battle. A single object serves every visit, and times its waits by the frames it is given, so that
/// they stand still while the battle is paused.
class IState {
public:
    virtual ~IState() = default;

    /// Both return the state to change to, or `NO_CHANGE`.
    virtual StateType enter() = 0;
    virtual StateType update(double elapsed) = 0;
    /// Runs before every `enter`.
    virtual void reset() {}
    /// Runs once, when the battle ends.
    virtual void dispose() {}
    virtual void exit() {}
};

} // namespace runevale
