#include "engine/runtime/SdlHost.h"

#include "engine/audio/Mixer.h"
#include "engine/display/Gpu.h"
#include "engine/runtime/DisplayWatch.h"
#include "engine/runtime/FileDialogs.h"
#include "engine/runtime/KeyCode.h"
#include "engine/runtime/MessageBoxProcess.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/SdlKeys.h"
#include "engine/runtime/SdlWindowSystem.h"
#include "engine/runtime/WindowDriver.h"
#include "engine/runtime/XlibGeometry.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <sys/utsname.h>
#include <thread>

namespace engine {

namespace {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

// Switching to or from full screen takes the focus away for a moment, which must not pause the game.
constexpr auto FOCUS_GRACE_TIME = 200ms;
constexpr double LONGEST_FRAME_SECONDS = 0.25;
constexpr int MIN_WINDOW_WIDTH = 480;
constexpr int MIN_WINDOW_HEIGHT = 270;
constexpr Size USUAL_WINDOW_SIZE{1280, 720};

/// What SDL's news of the window tells, where SDL tells it at all: on an X server, it says nothing of the manager's
/// full screen nor of its frame, which the window system hears of.
WindowNews newsOf(Uint8 windowEvent) {
    switch (windowEvent) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MOVED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: return WindowNews::Moved;
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: return WindowNews::Resized;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return WindowNews::Managed;
    case SDL_WINDOWEVENT_EXPOSED: return WindowNews::Exposed;
    default: return WindowNews::Unplaced;
    }
}

PointerInput::Action actionOf(Uint32 type) {
    switch (type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_FINGERDOWN: return PointerInput::Action::Down;
    case SDL_MOUSEBUTTONUP:
    case SDL_FINGERUP: return PointerInput::Action::Up;
    default: return PointerInput::Action::Move;
    }
}

} // namespace

/// The window driven on the real machine: by the steady clock, SDL's events and the runtime's picture.
class SdlHost::DriverLoop : public WindowDriver::Loop {
public:
    explicit DriverLoop(SdlHost& host) : mHost(host) {}

    /// From when the loop runs, which the driver asks to handle events or to draw only from then on.
    void drive(Runtime& runtime) { mRuntime = &runtime; }

    Clock::time_point now() const override { return Clock::now(); }
    void sleepUntil(Clock::time_point until) override { std::this_thread::sleep_until(until); }
    void waitForNews(std::chrono::milliseconds within) override { mHost.mWindowSystem->waitForNews(within); }
    void pumpEvents() override { SDL_PumpEvents(); }
    void handleEvents() override {
        for (SDL_Event event; SDL_PollEvent(&event);)
            mHost.handle(event, *mRuntime);
    }
    Size heardSize() const override {
        int width = 0, height = 0;
        SDL_GetWindowSize(mHost.window(), &width, &height);
        return {double(width), double(height)};
    }
    bool paint() override {
        mRuntime->paint();
        return mHost.mGpu->lastPictureShown();
    }
    void finishDrawing() override { mHost.mGpu->finishDrawing(); }
    void showBlack() override {
        if (SDL_GetWindowFlags(mHost.window()) & SDL_WINDOW_SHOWN)
            mHost.mGpu->showBlack();
    }
    void keepUp() override { mHost.keepUp(*mRuntime); }
    bool lost() const override { return DisplayWatch::loss() != DisplayWatch::Loss::Nothing; }
    bool isActive() const override { return mRuntime->isActive(); }

private:
    SdlHost& mHost;
    Runtime* mRuntime = nullptr;
};

SdlHost::SdlHost(const Options& options) : mFileDialogs(std::make_unique<FileDialogs>(*this)) {
    SDL_SetHint(SDL_HINT_APP_NAME, options.title.c_str());
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    XlibGeometry::findXlibs();
    DisplayWatch::install();
    mGpu = Gpu::open(options.title, options.window ? options.window->size : USUAL_WINDOW_SIZE);
    DisplayWatch::watch(window());
    SDL_SetWindowMinimumSize(window(), MIN_WINDOW_WIDTH, MIN_WINDOW_HEIGHT);
    mWindowSystem = SdlWindowSystem::open(window());
    mLoop = std::make_unique<DriverLoop>(*this);
    // Asked now, a manager that answers has said what frame it gives by the time that the window shows.
    mDriver = std::make_unique<WindowDriver>(*mWindowSystem, *mLoop, options.window);
    // A picture drawn for the size that the window had a moment ago would show cut, or in a corner, of the size that
    // it has now.
    mGpu->setShowingGate(
        [this](Size drawnFor, const std::function<void()>& show) { return mDriver->showPicture(drawnFor, show); });
    // An input method would swallow the letter keys.
    SDL_StopTextInput();
    mixer().openDevice();
}

SdlHost::~SdlHost() {
    mixer().closeDevice();
}

SDL_Window* SdlHost::window() const {
    return mGpu->window();
}

DeviceFacts SdlHost::describeComputer() const {
    utsname system{};
    uname(&system);
    const Size monitor = monitorSize();
    return {.manufacturer = system.sysname,
            .os = std::string(system.sysname) + " " + system.release,
            .screenWidth = static_cast<int>(monitor.width),
            .screenHeight = static_cast<int>(monitor.height)};
}

int SdlHost::run(Runtime& runtime) {
    mLoop->drive(runtime);
    if (!runtime.hasQuit())
        mDriver->show();
    while (!runtime.hasQuit())
        mDriver->frame([this, &runtime](Clock::duration sinceLastStep) {
            runtime.step(std::min(Seconds(sinceLastStep).count(), LONGEST_FRAME_SECONDS));
            // The step may have shown a message box, which the display may not have outlived.
            endWhereLost(runtime);
        });
    // A run that has ended by itself, as after a failure that a message box told of, may have lost the display or the
    // window meanwhile, which tearing the window down would wait on for ever.
    endWhereLost(runtime);
    return runtime.exitStatus();
}

void SdlHost::keepUp(Runtime& runtime) {
    endWhereLost(runtime);
    updateActivity(runtime);
    runtime.guard([this] { mFileDialogs->poll(); });
}

void SdlHost::endWhereLost(Runtime& runtime) {
    if (DisplayWatch::loss() != DisplayWatch::Loss::Nothing && DisplayWatch::confirmLoss()) {
        // A chooser left open would outlive the game, and what was chosen in it would never be written; one that is
        // slow to end must not hold the save back.
        DisplayWatch::endRun(runtime, [this] { mFileDialogs.reset(); });
    }
}

void SdlHost::updateActivity(Runtime& runtime) {
    const bool active = !mMinimised && !(mFocusLostAt && Clock::now() - *mFocusLostAt > FOCUS_GRACE_TIME);
    if (active != runtime.isActive()) {
        mixer().openDevice();
    } else if (!active) {
        // Only once the game has slept a while, when the paused sounds have had time to glide to silence.
        mixer().closeDevice();
    }
    runtime.setActive(active);
}

void SdlHost::handle(const SDL_Event& event, Runtime& runtime) {
    const auto post = [&runtime](const Input& input) {
        if (runtime.isActive()) {
            runtime.post(input);
        }
    };
    switch (event.type) {
    case SDL_QUIT: runtime.requestQuit(); break;
    case SDL_WINDOWEVENT: handleWindowEvent(event, runtime); break;
    // The display's news of the window that SDL passes on only as these.
    case SDL_SYSWMEVENT:
        if (const std::optional<WindowNews> news = mWindowSystem->newsOf(event))
            mDriver->hear(*news);
        break;
    case SDL_MOUSEMOTION: post(PointerInput{actionOf(event.type), toPixels(event.motion.x, event.motion.y)}); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            post(PointerInput{actionOf(event.type), toPixels(event.button.x, event.button.y)});
        } else if (event.button.button == SDL_BUTTON_X1 && runtime.device().mouseIsFinger) {
            // It stands in for a phone's back key, which works even under a popup.
            post(KeyInput{KeyCode::BACK, event.type == SDL_MOUSEBUTTONDOWN});
        }
        break;
    case SDL_MOUSEWHEEL:
        post(WheelInput{toPixels(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY});
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT) {
            const Size size = drawableSize();
            post(PointerInput{actionOf(event.type),
                              {event.tfinger.x * size.width, event.tfinger.y * size.height},
                              PointerInput::MOUSE + 1 + static_cast<int>(event.tfinger.fingerId & 0xFFFFFF)});
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const int code = keyCodeOf(event.key.keysym); code != KeyCode::NONE) {
            post(KeyInput{code, event.type == SDL_KEYDOWN, (event.key.keysym.mod & KMOD_SHIFT) != 0,
                          (event.key.keysym.mod & KMOD_CTRL) != 0, event.key.repeat != 0});
        }
        break;
    default: break;
    }
}

void SdlHost::handleWindowEvent(const SDL_Event& event, Runtime& runtime) {
    mDriver->hear(newsOf(event.window.event));
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: mFocusLostAt = Clock::now(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        mFocusLostAt.reset();
        mMinimised = false;
        break;
    case SDL_WINDOWEVENT_MINIMIZED: mMinimised = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: mMinimised = false; break;
    case SDL_WINDOWEVENT_LEAVE: runtime.post(PointerInput{PointerInput::Action::Leave}); break;
    default: break;
    }
}

Point SdlHost::toPixels(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window(), &width, &height);
    const Size pixels = drawableSize();
    return {x * pixels.width / std::max(1, width), y * pixels.height / std::max(1, height)};
}

double SdlHost::milliseconds() const {
    return std::chrono::duration<double, std::milli>(Clock::now() - mStart).count();
}

std::int64_t SdlHost::utcMilliseconds() const {
    return std::chrono::system_clock::now().time_since_epoch() / 1ms;
}

Size SdlHost::monitorSize() const {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(window())), &mode);
    return {double(mode.w), double(mode.h)};
}

Size SdlHost::windowRoom() const {
    return mDriver->placement().room();
}

std::optional<WindowFrame> SdlHost::windowFrame() const {
    return mDriver->placement().frame();
}

Size SdlHost::drawableSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(window(), &width, &height);
    return {double(width), double(height)};
}

void SdlHost::setWindowMode(const WindowMode& mode) {
    mDriver->setMode(mode);
}

bool SdlHost::isFullscreen() const {
    return mDriver->placement().isFullscreen();
}

void SdlHost::setWindowIcon(const Bitmap& icon) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.pixels.data()), icon.width,
                                                              icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window(), surface);
    SDL_FreeSurface(surface);
}

void SdlHost::setKeepAwake(bool keepAwake) {
    keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void SdlHost::openBrowser(const std::string& url) {
    SDL_OpenURL(url.c_str());
}

void SdlHost::showMessageBox(const std::string& title, const std::string& text) {
    // Without a screen nobody could close it.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver != "offscreen" && driver != "dummy") {
        const MessageBoxProcess bound;
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(), window());
    }
}

void SdlHost::saveFile(const std::string& title, const std::string& proposedName, Bytes bytes,
                       Callback<void(const FileResult&)> done) {
    mFileDialogs->save(title, proposedName, std::move(bytes), std::move(done));
}

void SdlHost::openFile(const std::string& title, const std::string& description, const std::string& pattern,
                       const std::string& usualName, Callback<void(const FileResult&)> done) {
    mFileDialogs->open(title, description, pattern, usualName, std::move(done));
}

} // namespace engine
