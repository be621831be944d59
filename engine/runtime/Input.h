#pragma once

#include "engine/core/Geometry.h"

#include <variant>

namespace engine {

/// The mouse or a finger, in the window's pixels.
struct PointerInput {
    enum class Action { Down, Move, Up, Leave };
    static constexpr int MOUSE = 0;

    Action action = Action::Move;
    Point position;
    int id = MOUSE;
};

struct WheelInput {
    Point position;
    double steps = 0;
};

struct KeyInput {
    int keyCode = 0;
    bool isDown = true;
    bool shift = false;
    bool control = false;
    bool isRepeat = false;
};

/// What a host reports of the player's hands.
using Input = std::variant<PointerInput, WheelInput, KeyInput>;

} // namespace engine
