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
class WindowDriver;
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
    void setWindowMode(const WindowMode& mode) override;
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

private:
    using Clock = std::chrono::steady_clock;
    class DriverLoop;

    void handle(const SDL_Event& event, Runtime& runtime);
    void handleWindowEvent(const SDL_Event& event, Runtime& runtime);
    /// Where the display or the window has been lost: saves, unless the run has ended by itself, and ends the process
    /// without tearing the window down.
    void endWhereLost(Runtime& runtime);
    /// Once a frame: the display's loss, whether the game runs, and the file choosers.
    void keepUp(Runtime& runtime);
    void updateActivity(Runtime& runtime);
    Point toPixels(int x, int y) const;
    SDL_Window* window() const;

    Clock::time_point mStart = Clock::now();
    std::shared_ptr<Gpu> mGpu;
    std::unique_ptr<SdlWindowSystem> mWindowSystem;
    std::unique_ptr<DriverLoop> mLoop;
    std::unique_ptr<WindowDriver> mDriver;
    std::unique_ptr<FileDialogs> mFileDialogs;
    std::optional<Clock::time_point> mFocusLostAt;
    bool mMinimised = false;
};

} // namespace engine
