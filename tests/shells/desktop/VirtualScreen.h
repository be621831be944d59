#pragma once

#include "tests/shells/desktop/ChildProcess.h"
#include "tests/shells/trails/ScreenBox.h"

#include <cstdint>
#include <memory>
#include <string>

struct _XDisplay;

namespace runevale {

/// An X server of one monitor that draws into memory, with or without a window manager, and a connection to it that
/// reads windows as the server has them and sends input as a player's mouse and keyboard would. Its root shows a weave
/// of two colours that no picture of the game is made of, so that a window that shows before it is painted, and holds
/// what lay under it, is told from one painted black.
class VirtualScreen {
public:
    enum class Manager {
        None,
        Openbox,
        Metacity,
        /// Without its toolbar, which would take room as a panel does.
        Fluxbox,
        /// One that names itself on the root as window managers do, and says that it offers no full screen. It frames
        /// nothing, as it is nothing but those names.
        WithoutFullscreen,
        /// The same, saying that it answers what frame it would give a window, which it never does.
        WithoutAnswers,
    };
    /// An X window's id.
    using WindowId = unsigned long;

    VirtualScreen(int width, int height, Manager manager, const std::filesystem::path& logs);
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;
    ~VirtualScreen();

    /// What DISPLAY names it by.
    const std::string& name() const { return mName; }
    ScreenBox bounds() const { return {0, 0, mWidth, mHeight}; }

    /// The window of that class that shows, if one does.
    std::optional<WindowId> findWindow(const std::string& className) const;
    /// A window that shows for another, as a program's message box does, if one does.
    std::optional<WindowId> findDialog() const;
    /// The inside of a window, where its program draws.
    ScreenBox inside(WindowId window) const;
    /// The same while the window shows, and none while it does not.
    std::optional<ScreenBox> shownInside(WindowId window) const;
    /// The window with the frame that a window manager has put around it, as far as the frame shows.
    ScreenBox outside(WindowId window) const;
    /// Whether a compositing manager holds the screen, so that what shows is what it has drawn of the windows.
    bool composites() const;
    /// The colour shown at a point, as 0xRRGGBB.
    std::uint32_t colourAt(int x, int y) const;
    /// Whether the root's weave shows at a point, where no window covers it.
    bool showsRootAt(int x, int y) const;

    /// Stops the window manager's process for a while, and lets it go on.
    void pauseManager();
    void resumeManager();
    /// Kills the window manager at once, which leaves behind the names that it put on the root.
    void killManager();
    /// Shows a panel along the bottom of the screen, which the manager keeps other windows off. Gives the room that it
    /// leaves.
    ScreenBox addPanel(int height);
    /// Ends the X server as a shutdown does, under the programs that still use it. Nothing else here works afterwards.
    void stopServer();
    /// Shows a black window over the whole screen, above every other.
    void cover();

    void click(int x, int y);
    /// Presses and releases a key, named as X names it ("F11"), with the pointer over the window and the keyboard's
    /// focus in it.
    void press(WindowId window, const std::string& key);

private:
    int mWidth;
    int mHeight;
    std::string mName;
    std::unique_ptr<ChildProcess> mServer;
    std::unique_ptr<ChildProcess> mManager;
    _XDisplay* mDisplay = nullptr;
};

/// The box of the child of the root that holds `window`: the manager's frame, or the window itself where none frames
/// it; none where the window is gone.
std::optional<ScreenBox> topLevelBox(_XDisplay* display, VirtualScreen::WindowId window);

/// The window of that class among those below `parent`, on a connection of the caller's; only one that shows where
/// `shownOnly`.
std::optional<VirtualScreen::WindowId> findWindowBelow(_XDisplay* display, VirtualScreen::WindowId parent,
                                                       const std::string& className, bool shownOnly);

} // namespace runevale
