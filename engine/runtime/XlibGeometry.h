#pragma once

namespace engine {

/// The process's own definition of Xlib's `XGetGeometry`, which stands before Xlib's for the software GL driver, so
/// that a window whose size cannot be had is one of no size rather than whatever the caller's outputs held. The
/// driver asks it for the window's size at each picture and goes on with the outputs even where the call fails, as
/// it does once another program has destroyed the window or the display has gone; it would then lay out its buffers
/// for a size left from elsewhere, which may be gigabytes that take it seconds to clear, or more memory than there is,
/// before the game's loop hears of the loss and saves. It reaches the driver only where the program exports it, as
/// the build has each program that opens a window do.
class XlibGeometry {
public:
    /// At start-up, before any window: finds Xlib's own, to which the definition hands every question on. Raises an
    /// error that says so where there is none, as every question of a window's size in the process would then fail.
    static void findXlibs();
};

} // namespace engine
