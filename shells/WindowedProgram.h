#pragma once

#include "Shell.h"
#include "engine/runtime/DeviceFacts.h"

#include <optional>

namespace runevale {

/// One edition of the game as a program in a real window.
struct WindowedProgram {
    /// Names the folder that the program stores in.
    std::string name;
    /// The device to stand in for; none for this computer.
    std::optional<DeviceFacts> device;
    Ref<Shell> (*createShell)();

    /// Plays until the player quits, and gives the exit status.
    int run() const;
};

} // namespace runevale
