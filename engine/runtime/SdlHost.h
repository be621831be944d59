#pragma once

#include "engine/runtime/DeviceFacts.h"
#include "engine/runtime/Host.h"
#include "engine/runtime/WindowFrame.h"

#include <chrono>
#include <optional>

struct SDL_Window;
union SDL_Event;

namespace engine {

class FileDialogs;
class Gpu;
class Runtime;

/// The real machine: a resizable window, its input, the sound device and the frame loop.
class SdlHost : public Host {
public:
    struct Options {
        std::string title;
        /// The window's inside, fitted and centred with its frame before it first shows, as `resizeWindow` would place
        /// it; none for a window of the usual size where the system puts a new one.
        std::optional<Size> size;
        /// Shows in full screen from its first frame, and returns from it to `size`.
        bool fullscreen = false;
        /// The frame that the window had when the game last ran, for a window manager that does not foretell it.
        std::optional<WindowFrame> frame;
    };

    explicit SdlHost(const Options& options);
    ~SdlHost() override;

    /// This computer: its system's name and its monitor's size.
    DeviceFacts describeComputer() const;

    /// Runs at 60 frames a second, and sleeps while out of focus, until the runtime quits. Returns its exit status.
    int run(Runtime& runtime);

    double milliseconds() const override;
    std::int64_t utcMilliseconds() const override;
    Size monitorSize() const override;
    Size windowRoom() const override;
    Size drawableSize() const override;
    void setFullscreen(bool fullscreen) override;
    void leaveFullscreenFor(Size size) override;
    bool isFullscreen() const override;
    std::optional<WindowFrame> windowFrame() const override { return mFrame; }
    void setWindowIcon(const Bitmap& icon) override;
    void setKeepAwake(bool keepAwake) override;
    void openBrowser(const std::string& url) override;
    void showMessageBox(const std::string& title, const std::string& text) override;
    void saveFile(const std::string& title, const std::string& proposedName, Bytes bytes,
                  Callback<void(const FileResult&)> done) override;
    void openFile(const std::string& title, const std::string& description, const std::string& pattern,
                  const std::string& usualName, Callback<void(const FileResult&)> done) override;

protected:
    void placeWindow(Size size, Size wanted) override;

private:
    using Clock = std::chrono::steady_clock;

    void handle(const SDL_Event& event, Runtime& runtime);
    void handleWindowEvent(const SDL_Event& event, Runtime& runtime);
    void updateActivity(Runtime& runtime);
    void sleepWhileInactive(Runtime& runtime);
    Point toPixels(int x, int y) const;
    /// The desktop less its panels, in the units of `resizeWindow`.
    Rect usableBounds() const;
    /// The whole monitor, in the units of `resizeWindow`.
    Rect monitorBounds() const;
    /// The frame as the window manager last reported it to SDL, which places the window by it.
    std::optional<WindowFrame> reportedFrame() const;
    /// Takes the window's frame from the window manager, while the window has one.
    void noteFrame();
    bool isFrameNotYetBack(const WindowFrame& reported) const;
    /// Where the inside of a window of that size lies, centred in what the panels leave with the frame that it is known
    /// or guessed to have around it.
    Rect placeOf(Size size) const;
    /// The inside of the window, as SDL last heard of it.
    Rect inside() const;
    /// Sizes the window's inside and moves it to `place`.
    void moveTo(const Rect& place);
    /// Sleeps until `due`, and meanwhile answers the window manager's moves of a window that is still settling.
    void waitUntil(Clock::time_point due);
    void followWindowManager();
    /// Once the window manager has handed the window back from full screen, moves it where it was asked to go meanwhile
    /// if it is not there already.
    void finishReturn();
    /// Puts a window that has just shown where it belongs by the frame that it has, if it is not there. True where it
    /// stands there in a frame that the manager has said, or is settling no more.
    bool settle();
    /// Before the window first shows, so that its first frame is already the full screen.
    void showInFullscreen();
    /// Full screen without a window manager: a window of the monitor's size at its corner.
    void fillMonitor();
    void unfillMonitor();
    SDL_Window* window() const;

    Clock::time_point mStart = Clock::now();
    std::shared_ptr<Gpu> mGpu;
    std::unique_ptr<FileDialogs> mFileDialogs;
    std::optional<Clock::time_point> mFocusLostAt;
    bool mMinimised = false;
    bool mNeedsRepaint = false;
    /// As the window manager foretold or last reported it, or else as it was when the game last ran. A window in full
    /// screen has none, and the one it gets back is the one that it had.
    std::optional<WindowFrame> mFrame;
    /// A window that is leaving the window manager's full screen. A window manager may take a request to move it
    /// meanwhile as one to move it within the full screen, so the window waits until it has been handed back, where
    /// it was before unless it has been asked to go elsewhere.
    struct Return {
        std::optional<Rect> place;
        Clock::time_point until;
    };
    std::optional<Return> mReturn;
    /// A window that has just shown at a size of its own, where a manager may have put it elsewhere than asked, or
    /// framed it otherwise than foretold.
    struct Settling {
        Size wanted;
        Clock::time_point until = Clock::time_point::max();
        /// Where it was last asked to go.
        std::optional<Rect> asked;
        /// Handed back from the manager's full screen, which may give the frame back only some events later.
        bool fromFullscreen = false;
    };
    std::optional<Settling> mSettling;
    /// The size that a window opened at, until it is first asked for one.
    std::optional<Size> mOpenedAt;
    /// Where the window lay before it filled the monitor, while it does.
    std::optional<Rect> mFilledFrom;
};

} // namespace engine
