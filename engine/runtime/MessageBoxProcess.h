#pragma once

namespace engine {

/// Binds the process that SDL forks to show a message box in to the game's, while the box shows. Left to SDL, the box
/// would outlive a game's process that is killed, ignore the signals that ask it to end, as it keeps SDL's handler of
/// them, and have the game wait through them for the box. Here the box goes with the game's process, however that
/// ends; a signal that asks the box to end ends it; and one that asks the game to end closes the box first, and then
/// reaches the game as it would have without the box.
class MessageBoxProcess {
public:
    /// For a box that SDL shows while this lives.
    MessageBoxProcess();
    MessageBoxProcess(const MessageBoxProcess&) = delete;
    MessageBoxProcess& operator=(const MessageBoxProcess&) = delete;
    ~MessageBoxProcess();
};

} // namespace engine
