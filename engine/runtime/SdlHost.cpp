#include "engine/runtime/SdlHost.h"

#include "engine/audio/Mixer.h"
#include "engine/display/Gpu.h"
#include "engine/runtime/DisplayWatch.h"
#include "engine/runtime/FileDialogs.h"
#include "engine/runtime/KeyCode.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/SdlKeys.h"
#include "engine/runtime/SdlWindowSystem.h"
#include "engine/runtime/WindowPlacement.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <sys/utsname.h>
#include <thread>

namespace engine {

namespace {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

constexpr auto FRAME_TIME = std::chrono::nanoseconds(1s) / 60;
constexpr auto INACTIVE_POLL_TIME = 100ms;
// Switching to or from full screen takes the focus away for a moment, which must not pause the game.
constexpr auto FOCUS_GRACE_TIME = 200ms;
constexpr double LONGEST_FRAME_SECONDS = 0.25;
constexpr int MIN_WINDOW_WIDTH = 480;
constexpr int MIN_WINDOW_HEIGHT = 270;
constexpr Size USUAL_WINDOW_SIZE{1280, 720};
// The server tells SDL of a new size in the events that it has sent by then.
constexpr auto CATCH_UP_TIME = 20ms;
// How long after the game has asked for a new size or place, or has heard of one, the window may still change size: a
// busy manager hands a window back from full screen within a couple of seconds, and frames it within one more.
constexpr auto SIZE_CHANGE_TIME = 3s;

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

SdlHost::SdlHost(const Options& options) : mFileDialogs(std::make_unique<FileDialogs>(*this)) {
    SDL_SetHint(SDL_HINT_APP_NAME, options.title.c_str());
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    DisplayWatch::install();
    mGpu = Gpu::open(options.title, options.window ? options.window->size : USUAL_WINDOW_SIZE);
    DisplayWatch::watch(window());
    SDL_SetWindowMinimumSize(window(), MIN_WINDOW_WIDTH, MIN_WINDOW_HEIGHT);
    mWindowSystem = SdlWindowSystem::open(window());
    // Asked now, a manager that answers has said what frame it gives by the time that the window shows.
    mPlacement = std::make_unique<WindowPlacement>(*mWindowSystem, options.window, Clock::now());
    // A picture drawn for the size that the window had a moment ago would show cut, or in a corner, of the size that
    // it has now.
    mGpu->setShowingGate([this](Size drawnFor, const std::function<void()>& show) {
        if (Clock::now() >= mSizeMayChangeUntil) {
            show();
            return true;
        }
        return mWindowSystem->showIfSized(drawnFor, show);
    });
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
    if (!runtime.hasQuit())
        showWindow(runtime);
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due = lastFrame;
    while (!runtime.hasQuit()) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            handle(event, runtime);
        }
        if (DisplayWatch::loss() != DisplayWatch::Loss::Nothing && DisplayWatch::confirmLoss()) {
            // A chooser left open would outlive the game, and what was chosen in it would never be written; one that
            // is slow to end must not hold the save back.
            DisplayWatch::endRun(runtime, [this] { mFileDialogs.reset(); });
        }
        followWindow();
        updateActivity(runtime);
        runtime.guard([this] { mFileDialogs->poll(); });
        if (!runtime.isActive()) {
            sleepWhileInactive(runtime);
            lastFrame = due = Clock::now();
            continue;
        }
        const Clock::time_point now = Clock::now();
        runtime.step(std::min(Seconds(now - std::exchange(lastFrame, now)).count(), LONGEST_FRAME_SECONDS));
        paint(runtime);
        due = std::max(due + FRAME_TIME, Clock::now());
        waitUntil(due, runtime);
    }
    return runtime.exitStatus();
}

void SdlHost::showWindow(Runtime& runtime) {
    // Drawn once while hidden, so that the pictures of the first frame are decoded and on the GPU by the time that it
    // shows, and the first picture that it shows comes at once.
    runtime.paint();
    // A manager that has not said by now what frame it gives may never say: the window shows in the frame guessed or
    // remembered, and is put right as it settles.
    while (!mPlacement->mayShow(Clock::now()))
        std::this_thread::sleep_for(WindowPlacement::WATCH_INTERVAL);
    mSizeMayChangeUntil = Clock::now() + SIZE_CHANGE_TIME;
    mPlacement->show(Clock::now());
    mPlacement->hasShown(Clock::now());
    // Put right before the first picture, which may take a frame, where the manager has shown it elsewhere.
    mWindowChanged = true;
    followWindow();
    paint(runtime);
}

void SdlHost::waitUntil(Clock::time_point due, Runtime& runtime) {
    for (Clock::time_point now = Clock::now(); now < due; now = Clock::now()) {
        const Clock::time_point until = std::min(due, mNextLook.value_or(due));
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(until - now);
        if (wait.count() < 1)
            std::this_thread::sleep_until(until);
        else
            mWindowSystem->waitForNews(wait);
        for (SDL_Event event; SDL_PollEvent(&event);)
            handle(event, runtime);
        followWindow();
        if (mResized && runtime.isActive())
            paint(runtime);
    }
}

void SdlHost::paint(Runtime& runtime) {
    // SDL hears of a new size only some events after the server has it: drawn meanwhile, the picture would be laid out
    // for the old size and cut to it.
    const Rect inside = mWindowSystem->inside();
    for (const auto until = Clock::now() + CATCH_UP_TIME;;
         std::this_thread::sleep_for(WindowPlacement::WATCH_INTERVAL)) {
        SDL_PumpEvents();
        int width = 0, height = 0;
        SDL_GetWindowSize(window(), &width, &height);
        if ((width == inside.width && height == inside.height) || Clock::now() >= until)
            break;
    }
    runtime.paint();
    // Drawn again at once for the size that the window has now.
    mResized = !mGpu->lastPictureShown();
}

void SdlHost::followWindow() {
    const Clock::time_point now = Clock::now();
    const bool changed = std::exchange(mWindowChanged, false);
    if (changed)
        mSizeMayChangeUntil = std::max(mSizeMayChangeUntil, now + SIZE_CHANGE_TIME);
    if (!changed && !(mNextLook && now >= *mNextLook))
        return;
    mPlacement->follow(now);
    mNextLook = mPlacement->nextLook(now);
}

void SdlHost::updateActivity(Runtime& runtime) {
    const bool active = !mMinimised && !(mFocusLostAt && Clock::now() - *mFocusLostAt > FOCUS_GRACE_TIME);
    if (active != runtime.isActive()) {
        mNeedsRepaint = true;
        mixer().openDevice();
    }
    runtime.setActive(active);
}

void SdlHost::sleepWhileInactive(Runtime& runtime) {
    if (std::exchange(mNeedsRepaint, false) && !mMinimised) {
        paint(runtime);
    }
    std::this_thread::sleep_for(INACTIVE_POLL_TIME);
    // Only now, when the paused sounds have had time to glide to silence.
    mixer().closeDevice();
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
    // The manager's news of the window, such as the frame that it gives it, which SDL passes on only as these.
    case SDL_SYSWMEVENT: mWindowChanged = mWindowChanged || SdlWindowSystem::concernsPlacement(event); break;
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
    mWindowChanged = true;
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: mFocusLostAt = Clock::now(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        mFocusLostAt.reset();
        mMinimised = false;
        break;
    case SDL_WINDOWEVENT_MINIMIZED: mMinimised = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: mMinimised = false; break;
    case SDL_WINDOWEVENT_EXPOSED: mNeedsRepaint = true; break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: mNeedsRepaint = mResized = true; break;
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
    return mPlacement->room();
}

std::optional<WindowFrame> SdlHost::windowFrame() const {
    return mPlacement->frame();
}

Size SdlHost::drawableSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(window(), &width, &height);
    return {double(width), double(height)};
}

void SdlHost::placeWindow(Size /*size*/, Size wanted) {
    const Rect inside = mWindowSystem->inside();
    const Rect place = mPlacement->placeOf(wanted);
    prepareForNewSize(mPlacement->isFullscreen() || place.width != inside.width || place.height != inside.height);
    // Fitted again to the room by the frame that the window is known to have by then.
    mPlacement->resize(wanted, Clock::now());
    awaitManager();
    mNextLook = mPlacement->nextLook(Clock::now());
}

void SdlHost::setFullscreen(bool fullscreen) {
    prepareForNewSize(fullscreen != mPlacement->isFullscreen());
    mPlacement->setFullscreen(fullscreen, Clock::now());
    awaitManager();
    mNextLook = mPlacement->nextLook(Clock::now());
}

void SdlHost::leaveFullscreenFor(Size size) {
    prepareForNewSize(true);
    mPlacement->resize(size, Clock::now());
    awaitManager();
    mNextLook = mPlacement->nextLook(Clock::now());
}

void SdlHost::prepareForNewSize(bool changesSize) {
    mSizeMayChangeUntil = std::max(mSizeMayChangeUntil, Clock::now() + SIZE_CHANGE_TIME);
    // What the manager leaves undrawn as it frames the window anew, such as where the title bar comes, shows black,
    // not the picture of the size before.
    if (changesSize && (SDL_GetWindowFlags(window()) & SDL_WINDOW_SHOWN))
        mGpu->showBlack();
}

void SdlHost::awaitManager() {
    // A manager does what it is asked within a few milliseconds: a window handed back from full screen at the place
    // where it stood before is moved on from there at once, not once the frame in hand has been drawn, and a window put
    // in full screen has its next picture drawn for it. A busy manager is waited for in the loop.
    const auto until = Clock::now() + WindowPlacement::HAND_BACK_WAIT;
    while (mPlacement->awaitsManager(Clock::now()) && Clock::now() < until) {
        std::this_thread::sleep_for(WindowPlacement::WATCH_INTERVAL);
        SDL_PumpEvents();
        mPlacement->follow(Clock::now());
    }
}

bool SdlHost::isFullscreen() const {
    return mPlacement->isFullscreen();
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
