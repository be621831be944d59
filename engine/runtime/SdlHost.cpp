#include "engine/runtime/SdlHost.h"

#include "engine/audio/Mixer.h"
#include "engine/display/Gpu.h"
#include "engine/runtime/DisplayWatch.h"
#include "engine/runtime/FileDialogs.h"
#include "engine/runtime/KeyCode.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/SdlKeys.h"
#include "engine/runtime/WindowManager.h"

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
// A window manager hands a window back from full screen within a few frames, unless it is busy.
constexpr auto HAND_BACK_TIME = 2s;
constexpr auto HAND_BACK_WAIT = 100ms;
// A window that shows elsewhere than where it was asked to, or in another frame than foreseen, is put right within its
// first frames; after that, it stands where the player puts it.
constexpr auto SETTLING_TIME = 1s;
constexpr auto WINDOW_WATCH_INTERVAL = 1ms;
// A manager frames a window as it shows it.
constexpr auto FIRST_FRAME_TIME = 100ms;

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
    mGpu = Gpu::open(options.title, options.size.value_or(USUAL_WINDOW_SIZE));
    DisplayWatch::watch(window());
    SDL_SetWindowMinimumSize(window(), MIN_WINDOW_WIDTH, MIN_WINDOW_HEIGHT);
    WindowManager::keepInsideWhereAsked(window());
    if (options.size) {
        // Shown where the window manager's frame leaves it whole and centred, it need not move once it shows; and in
        // full screen, that is where the manager hands it back.
        mFrame = WindowManager::foreseeFrame(window());
        if (!mFrame)
            mFrame = options.frame;
        moveTo(placeOf(fitted(*options.size)));
    }
    if (options.fullscreen)
        showInFullscreen();
    SDL_ShowWindow(window());
    if (options.size && !options.fullscreen) {
        mOpenedAt = options.size;
        mSettling = Settling{.wanted = *options.size};
        // A manager may say what frame it gave the window only as the window shows, and the game's start would hold
        // up a window that stands elsewhere meanwhile.
        for (const auto until = Clock::now() + FIRST_FRAME_TIME; !settle() && Clock::now() < until;)
            std::this_thread::sleep_for(WINDOW_WATCH_INTERVAL);
    }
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
    runtime.paint();
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due = lastFrame;
    if (mSettling)
        mSettling->until = lastFrame + SETTLING_TIME;
    while (!runtime.hasQuit()) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            handle(event, runtime);
        }
        if (DisplayWatch::loss() != DisplayWatch::Loss::Nothing && DisplayWatch::lossHolds()) {
            // A chooser left open would outlive the game, and what was chosen in it would never be written; one that
            // is slow to end must not hold the save back.
            DisplayWatch::endRun(runtime, [this] { mFileDialogs.reset(); });
        }
        followWindowManager();
        updateActivity(runtime);
        runtime.guard([this] { mFileDialogs->poll(); });
        if (!runtime.isActive()) {
            sleepWhileInactive(runtime);
            lastFrame = due = Clock::now();
            continue;
        }
        const Clock::time_point now = Clock::now();
        runtime.step(std::min(Seconds(now - std::exchange(lastFrame, now)).count(), LONGEST_FRAME_SECONDS));
        runtime.paint();
        due = std::max(due + FRAME_TIME, Clock::now());
        waitUntil(due);
    }
    return runtime.exitStatus();
}

void SdlHost::waitUntil(Clock::time_point due) {
    // A window manager's move is answered at once, not a frame later, so that the window stands nowhere in between.
    while (mReturn || mSettling) {
        const Clock::time_point now = Clock::now();
        if (now >= due)
            return;
        SDL_PumpEvents();
        followWindowManager();
        std::this_thread::sleep_until(std::min(due, now + WINDOW_WATCH_INTERVAL));
    }
    std::this_thread::sleep_until(due);
}

void SdlHost::followWindowManager() {
    finishReturn();
    settle();
}

bool SdlHost::settle() {
    if (!mSettling)
        return true;
    // A window on its way back from full screen goes to its place once it has been handed back.
    if (mReturn)
        return false;
    if (isFullscreen() || Clock::now() > mSettling->until) {
        mSettling.reset();
        return true;
    }
    // SDL hears of the frame only some events after the window shows, and meanwhile reports none.
    const std::optional<WindowFrame> frame = WindowManager::frameOf(window());
    if (frame && !(mSettling->fromFullscreen && isFrameNotYetBack(*frame)))
        mFrame = frame;
    const Rect place = placeOf(fitted(mSettling->wanted));
    if (WindowManager::insideOf(window()).value_or(inside()) == place)
        return frame.has_value();
    // A manager that will not have it there keeps it where it wants it.
    if (mSettling->asked != place) {
        mSettling->asked = place;
        moveTo(place);
    }
    return false;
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
        runtime.paint();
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
    noteFrame();
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: mFocusLostAt = Clock::now(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        mFocusLostAt.reset();
        mMinimised = false;
        break;
    case SDL_WINDOWEVENT_MINIMIZED: mMinimised = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: mMinimised = false; break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: mNeedsRepaint = true; break;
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

Rect SdlHost::usableBounds() const {
    SDL_Rect bounds{};
    if (SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window())), &bounds) != 0)
        return monitorBounds();
    return {double(bounds.x), double(bounds.y), double(bounds.w), double(bounds.h)};
}

Rect SdlHost::monitorBounds() const {
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window())), &bounds) != 0)
        return {0, 0, monitorSize().width, monitorSize().height};
    return {double(bounds.x), double(bounds.y), double(bounds.w), double(bounds.h)};
}

std::optional<WindowFrame> SdlHost::reportedFrame() const {
    WindowFrame reported;
    if (SDL_GetWindowBordersSize(window(), &reported.top, &reported.left, &reported.bottom, &reported.right) != 0)
        return std::nullopt;
    return reported;
}

void SdlHost::noteFrame() {
    // On the window manager's news rather than when asked: just after leaving full screen, the borders read as none.
    const std::optional<WindowFrame> reported = reportedFrame();
    if (!isFullscreen() && reported && !(mReturn && isFrameNotYetBack(*reported)))
        mFrame = reported;
}

bool SdlHost::isFrameNotYetBack(const WindowFrame& reported) const {
    // None just after full screen is the frame not given back yet, where the window had one.
    return reported == WindowFrame{} && mFrame && *mFrame != WindowFrame{};
}

Size SdlHost::windowRoom() const {
    const Rect usable = usableBounds();
    return WindowFrame::room({usable.width, usable.height}, mFrame);
}

Size SdlHost::drawableSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(window(), &width, &height);
    return {double(width), double(height)};
}

void SdlHost::placeWindow(Size size, Size wanted) {
    // The stored mode applies again once the game has loaded, and finds the window at its size, where the player may
    // have moved it since.
    if (std::exchange(mOpenedAt, std::nullopt) == wanted && !mReturn)
        return;
    mSettling =
        Settling{.wanted = wanted, .until = Clock::now() + SETTLING_TIME, .fromFullscreen = mReturn.has_value()};
    const Rect place = placeOf(size);
    if (mReturn) {
        mReturn->place = place;
        // A manager hands the window back within a few milliseconds, at the place where it was before: it is moved on
        // from there at once, not once the frame in hand has been drawn. A busy manager is waited for in the loop.
        for (const auto until = Clock::now() + HAND_BACK_WAIT; mReturn && Clock::now() < until;) {
            std::this_thread::sleep_for(WINDOW_WATCH_INTERVAL);
            SDL_PumpEvents();
            finishReturn();
        }
        return;
    }
    // Where the window first showed already, as after a launch in the mode that it was left in.
    if (inside() == place)
        return;
    SDL_RestoreWindow(window());
    moveTo(place);
}

Rect SdlHost::placeOf(Size size) const {
    // Centred with its frame in what the panels leave, so that the title bar stays in sight.
    const WindowFrame frame = WindowFrame::orUsual(mFrame);
    const Rect usable = usableBounds();
    const int outerWidth = static_cast<int>(size.width) + frame.left + frame.right;
    const int outerHeight = static_cast<int>(size.height) + frame.top + frame.bottom;
    return {double(static_cast<int>(usable.x) + (static_cast<int>(usable.width) - outerWidth) / 2 + frame.left),
            double(static_cast<int>(usable.y) + (static_cast<int>(usable.height) - outerHeight) / 2 + frame.top),
            std::floor(size.width), std::floor(size.height)};
}

Rect SdlHost::inside() const {
    int x = 0, y = 0, width = 0, height = 0;
    SDL_GetWindowPosition(window(), &x, &y);
    SDL_GetWindowSize(window(), &width, &height);
    return {double(x), double(y), double(width), double(height)};
}

void SdlHost::moveTo(const Rect& place) {
    // In one request once it shows: SDL sizes and moves it in two, and waits between them for the manager, so that the
    // window would stand for a while at its new size in its old place.
    if ((SDL_GetWindowFlags(window()) & SDL_WINDOW_SHOWN) && WindowManager::moveInside(window(), place))
        return;
    SDL_SetWindowSize(window(), static_cast<int>(place.width), static_cast<int>(place.height));
    // SDL asks for the frame's corner where the inside goes less the frame that it has heard of, which is none before
    // the window first shows and just after full screen, and managers differ in where they put a frame that a window
    // asks for. The window asks for its inside to go where it goes, whatever frame comes around it.
    const WindowFrame heard = reportedFrame().value_or(WindowFrame{});
    SDL_SetWindowPosition(window(), static_cast<int>(place.x) + heard.left, static_cast<int>(place.y) + heard.top);
}

void SdlHost::finishReturn() {
    if (!mReturn)
        return;
    const Rect now = inside();
    const Rect monitor = monitorBounds();
    if (now.width == monitor.width && now.height == monitor.height && Clock::now() < mReturn->until)
        return;
    const Return back = *std::exchange(mReturn, std::nullopt);
    if (back.place && now != *back.place) {
        SDL_RestoreWindow(window());
        moveTo(*back.place);
    }
}

void SdlHost::setFullscreen(bool fullscreen) {
    if (mFilledFrom) {
        // Over whatever has come above it since it filled the monitor, as a manager would put it.
        fullscreen ? SDL_RaiseWindow(window()) : unfillMonitor();
        return;
    }
    // Full screen is the window manager's to grant, and where none runs nobody would: the window stayed as it was while
    // the game drew a picture of the monitor's size into it.
    if (fullscreen && !isFullscreen() && !WindowManager::offersFullscreen(window()))
        return fillMonitor();
    const bool leaving = !fullscreen && isFullscreen();
    SDL_SetWindowFullscreen(window(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    mReturn = leaving ? std::optional(Return{.until = Clock::now() + HAND_BACK_TIME}) : std::nullopt;
}

void SdlHost::leaveFullscreenFor(Size size) {
    // Asked for its new place with the leaving itself: a manager that has handed a window back to where it stood before
    // takes a move only some tens of milliseconds later, and the window would stand there meanwhile.
    if (isFullscreen() && !mFilledFrom)
        WindowManager::leaveFullscreenFor(window(), placeOf(fitted(size)));
    Host::leaveFullscreenFor(size);
}

void SdlHost::showInFullscreen() {
    if (!WindowManager::offersFullscreen(window()))
        return fillMonitor();
    SDL_SetWindowFullscreen(window(), SDL_WINDOW_FULLSCREEN_DESKTOP);
    // SDL asks for it only once the window shows, which the manager would first show framed.
    WindowManager::askFullscreenFromTheStart(window());
}

void SdlHost::fillMonitor() {
    int x = 0, y = 0, width = 0, height = 0;
    SDL_GetWindowPosition(window(), &x, &y);
    SDL_GetWindowSize(window(), &width, &height);
    mFilledFrom = Rect{double(x), double(y), double(width), double(height)};
    const Rect monitor = monitorBounds();
    SDL_SetWindowSize(window(), static_cast<int>(monitor.width), static_cast<int>(monitor.height));
    SDL_SetWindowPosition(window(), static_cast<int>(monitor.x), static_cast<int>(monitor.y));
    SDL_RaiseWindow(window());
}

void SdlHost::unfillMonitor() {
    const Rect before = *std::exchange(mFilledFrom, std::nullopt);
    // Centred again by the frame that it is known now to have, which a window that filled the monitor from its first
    // frame could only guess.
    if (const std::optional<WindowFrame> frame = WindowManager::frameOf(window()))
        mFrame = frame;
    moveTo(placeOf({before.width, before.height}));
}

bool SdlHost::isFullscreen() const {
    return mFilledFrom || (SDL_GetWindowFlags(window()) & SDL_WINDOW_FULLSCREEN) != 0;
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
