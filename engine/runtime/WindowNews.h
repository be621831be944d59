#pragma once

namespace engine {

/// What the display tells of the game's window, as the loop's handler passes it on to `WindowDriver::hear`.
enum class WindowNews {
    /// Its place, or whether it shows.
    Moved,
    /// A size other than the one that the loop heard of before, which the loop has heard of now.
    Resized,
    /// What the manager holds the window in: its state, such as full screen or maximised, the frame that it puts around
    /// the window, or its taking the window into a frame or letting go of it. The manager sizes a window as it changes
    /// these.
    Managed,
    /// What the window showed has been lost, and is to be drawn again.
    Exposed,
    /// Nothing of the window's size or place: the keyboard's focus, the pointer coming or going, or another of its
    /// properties, such as the time of the player's last input, which the system writes at each key press and click.
    Unplaced,
};

} // namespace engine
