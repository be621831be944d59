#pragma once

#include "engine/runtime/DisplayWatch.h"
#include "engine/runtime/SdlWindowSystem.h"

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

struct _XDisplay;

namespace engine {

/// The game's window on an X server, as the server and its window manager have it, asked of them directly: SDL hears
/// of a move or a frame only some events after the server, waits for the manager where the game must not, and asks it
/// for nothing before the window shows. There may be no manager at all, and then nobody grants a window's request for
/// full screen or puts a frame around it. The rest, such as the monitor, is SDL's.
///
/// All of the game's talk with the X server is here, the display watch's side of it too: Xlib's handlers are the whole
/// process's, and they and the questions that may name a window that has gone must agree on who hears an error. Only
/// the process's own answer to the GL driver's question of a window's size stands apart, in `XlibGeometry`.
class X11WindowSystem final : public SdlWindowSystem {
public:
    /// None where the window is not on an X server. Has a window that shows be black until it is first drawn, rather
    /// than show what lay under it.
    static std::unique_ptr<X11WindowSystem> of(SDL_Window* window);

    bool offersFullscreen() const override;
    std::optional<bool> fullscreenState() const override;
    FrameForecast askFrame() override;
    std::optional<WindowFrame> frame() const override;
    Rect inside() const override;
    void moveInside(const Rect& place) override;
    void forgetForetoldFrame() override;
    void enterFullscreenFromTheStart() override;
    void enterFullscreen() override;
    void leaveFullscreenFor(const std::optional<Rect>& place) override;
    void unmaximise() override;
    /// Returns once the window shows, as SDL's does, and also where the manager that was to show it stops before it
    /// does: the server then shows it itself.
    void show() override;
    /// The server serves nobody else meanwhile, so that no manager sizes the window between the look and the picture.
    /// Says on stderr when it begins to hold the server again after a while without, with how many pictures it has
    /// held it for so far: every other program on the display waits while it does.
    bool showIfSized(Size drawnFor, const std::function<void()>& show) const override;
    void waitForNews(std::chrono::milliseconds within) const override;
    /// The manager's news of its full screen and its frame, and of its taking the window in or letting go of it, which
    /// SDL passes on only as they came.
    std::optional<WindowNews> newsOf(const SDL_Event& event) const override;

    /// What the display watch hears from Xlib of the watched window and its connection.
    class Watch {
    public:
        /// What the watch makes of a lost connection, asked from within Xlib's handler.
        struct Hooks {
            /// Whether the game is there to save and end itself, once the loss is noted.
            bool (*gameEndsItself)();
            /// Ends the process at once, where nothing is left to save. Does not return.
            void (*endAtOnce)();
        };

        /// Before the video driver connects, so that SDL's own error handler hands on to this one what it leaves.
        static void install(Hooks hooks);
        /// Watches `window` and its connection, where that is an X server's.
        static void watch(SDL_Window* window);
        static DisplayWatch::Loss loss();
        /// Asks the server whether a window that was noted as lost is gone, and forgets the loss where it stands.
        static bool confirmLoss();
        /// The display that the watched connection is to, named as DISPLAY names it.
        static const std::string& displayName();
    };

private:
    enum AtomName : std::size_t {
        SUPPORTING_WM_CHECK,
        SUPPORTED,
        WM_STATE,
        WM_STATE_FULLSCREEN,
        WM_STATE_MAXIMIZED_VERT,
        WM_STATE_MAXIMIZED_HORZ,
        REQUEST_FRAME_EXTENTS,
        FRAME_EXTENTS,
        MOTIF_WM_HINTS,
        ATOMS,
    };

    X11WindowSystem(SDL_Window* window, _XDisplay* display, unsigned long x11Window);

    /// What the running window manager says that it supports, or nothing where none runs.
    std::optional<std::vector<unsigned long>> managerSupport() const;
    bool managerSupports(AtomName feature) const;
    /// As the desktop's conventions have a program ask the manager for something about its window: by a message of
    /// that type to the root.
    void askManager(AtomName type, std::array<long, 5> data = {}) const;
    /// The 32-bit items of a window's property of that type, or none where it has none or is gone.
    std::vector<unsigned long> property(unsigned long window, AtomName name, unsigned long type) const;
    void askFullscreen(bool fullscreen) const;
    /// Whether the manager is to leave the window without its title bar and borders, as through a full-screen start.
    void setUndecorated(bool undecorated) const;
    /// None where the window has gone.
    unsigned long parentOf(unsigned long window) const;
    /// Whether the server has said by now that the window shows.
    bool showingToldOf() const;
    /// Of the states that the window has, as the manager says, those that size it: full screen and maximised.
    std::vector<unsigned long> sizingStates() const;

    _XDisplay* mDisplay;
    unsigned long mWindow;
    std::array<unsigned long, ATOMS> mAtoms{};
    /// As they were last heard of: some managers write the window's state again as it gains or loses the focus.
    mutable std::vector<unsigned long> mSizingStates;
    /// The window that holds it, as it was last heard of: the root, or a manager's frame.
    mutable unsigned long mParent = 0;
    mutable std::size_t mPicturesHeld = 0;
    mutable std::optional<std::chrono::steady_clock::time_point> mLastHeldAt;
};

} // namespace engine
