#pragma once

#include "engine/runtime/DeviceFacts.h"
#include "engine/runtime/ForeseenWindow.h"
#include "engine/runtime/Host.h"

#include <chrono>
#include <optional>

struct SDL_Window;
union SDL_Event;

namespace engine {

class FileDialogs;
class Gpu;
class Runtime;
class WindowPlacement;
class SdlWindowSystem;

/// The real machine: a resizable window, its input, the sound device and the frame loop.
class SdlHost : public Host {
public:
    struct Options {
        std::string title;
        /// None for a window of the usual size where the system puts a new one.
        std::optional<ForeseenWindow> window;
    };

    explicit SdlHost(const Options& options);
    ~SdlHost() override;

    /// This computer: its system's name and its monitor's size.
    DeviceFacts describeComputer() const;

    /// Shows the window with the runtime's first picture in it, then runs at 60 frames a second, and sleeps while out
    /// of focus, until the runtime quits. Returns its exit status.
    int run(Runtime& runtime);

    double milliseconds() const override;
    std::int64_t utcMilliseconds() const override;
    Size monitorSize() const override;
    Size windowRoom() const override;
    Size drawableSize() const override;
    void setFullscreen(bool fullscreen) override;
    void leaveFullscreenFor(Size size) override;
    bool isFullscreen() const override;
    std::optional<WindowFrame> windowFrame() const override;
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

    /// Once what it first shows is ready, so that its first picture comes at once.
    void showWindow(Runtime& runtime);
    /// The runtime's picture, laid out for the size that the window has.
    void paint(Runtime& runtime);
    void handle(const SDL_Event& event, Runtime& runtime);
    void handleWindowEvent(const SDL_Event& event, Runtime& runtime);
    void updateActivity(Runtime& runtime);
    void sleepWhileInactive(Runtime& runtime);
    Point toPixels(int x, int y) const;
    /// Sleeps until `due`, and meanwhile answers what happens to the window at once, not a frame later: a manager's
    /// move, so that the window stands nowhere in between, and a new size, by a picture drawn for it.
    void waitUntil(Clock::time_point due, Runtime& runtime);
    /// Before the game asks the manager for a new size or place: from now on for a while, each picture shows only where
    /// the window still has the size that it was drawn for, and where the size changes, the window is black meanwhile.
    void prepareForNewSize(bool changesSize);
    /// While the manager does what it was asked, but not for long.
    void awaitManager();
    /// Where the window has changed since it was last looked at, or its placement looks again by now.
    void followWindow();
    SDL_Window* window() const;

    Clock::time_point mStart = Clock::now();
    std::shared_ptr<Gpu> mGpu;
    std::unique_ptr<SdlWindowSystem> mWindowSystem;
    std::unique_ptr<WindowPlacement> mPlacement;
    std::unique_ptr<FileDialogs> mFileDialogs;
    std::optional<Clock::time_point> mFocusLostAt;
    bool mMinimised = false;
    bool mNeedsRepaint = false;
    /// Since the window was last followed.
    bool mWindowChanged = false;
    /// When the window's placement is to look at it again, while the manager may still move it.
    std::optional<Clock::time_point> mNextLook;
    /// Since the window's picture was last drawn, or where the picture drawn did not show.
    bool mResized = false;
    /// Until when the window may still change size, as the game has asked for or heard of.
    Clock::time_point mSizeMayChangeUntil;
};

} // namespace engine
