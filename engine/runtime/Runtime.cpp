/*
 * Runs the application frame by frame. The host posts input, which waits in a queue until `step`
 * delivers it, announces the frame and advances sounds and stage; `paint` then draws. Work that
 * runs listeners mostly goes through `guard`, which turns exceptions into `reportError` and, if
 * nobody handles them, into the end of the run. Quitting only records a status, which the steps of
 * a frame check as they go.
 */
#include "engine/runtime/Runtime.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/RunState.h"
#include "engine/data/Error.h"
#include "engine/data/Text.h"
#include "engine/display/Gpu.h"
#include "engine/display/Stage.h"
#include "engine/display/TouchProcessor.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Storage.h"

#include <cstdio>
#include <cstdlib>
#include <fmt/format.h>
#include <malloc.h>

namespace engine {

namespace {

Runtime* s_runtime = nullptr;

// Large blocks (pictures on their way to the GPU, textures, decoded sounds) get mappings of their own, which go back
// to the system when freed. Left to itself the allocator raises this bound with each large block freed, and a later
// battle's pictures then stay resident in a fragmented heap.
constexpr int OWN_MAPPING_BYTES = 1 << 20;

std::uint64_t freshSeed() {
    std::random_device source;
    // Each draw gives 32 bits. The first is widened before the shift, as a 32-bit value cannot be
    // shifted by 32.
    return std::uint64_t(source()) << 32 | source();
}

} // namespace

Runtime::Runtime(Host& host, RuntimeOptions options)
    : mHost(host), mOptions(std::move(options)), mStorage(std::make_shared<Storage>(mOptions.storageDirectory)),
      mRandom(std::make_shared<Random>(mOptions.seed ? *mOptions.seed : freshSeed())),
      mRawKeys(make<EventDispatcher>()) {
    // A constructor that throws never gets its destructor run, so the earlier run's pointer stays
    // in place.
    if (s_runtime) {
        throw Error("Only one runtime can exist at a time");
    }
    s_runtime = this;
    mallopt(M_MMAP_THRESHOLD, OWN_MAPPING_BYTES);
    // Made first, so that it goes last.
    stage();
}

Runtime::~Runtime() {
    // Nothing is left to show a failure of the clean-up on.
    const auto attempt = [this](const auto& work) {
        // An exception that left the destructor would terminate the process, so each part of the
        // clean-up is caught by itself and the next still runs.
        try {
            work();
        } catch (const std::exception& error) {
            trace(fmt::format("Failure while closing: {}", error.what()));
        }
    };
    attempt([] { stage().dispose(); });
    mRawKeys.disposeAndReset();
    attempt(endRun);
    // Cleared last, because `stage().dispose()` and `endRun` may run code that still calls
    // `runtime()`.
    s_runtime = nullptr;
}

bool Runtime::exists() {
    return s_runtime != nullptr;
}

std::filesystem::path Runtime::findResourceDirectory(const std::string& application) {
    std::error_code error;
    const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    const std::filesystem::path installed = programs.parent_path() / "share" / application;
    // A program in /opt/game/bin finds /opt/game/share/`application`, but only if bin has no
    // "assets" of its own. With neither folder, the program's own is returned.
    return !is_directory(programs / "assets", error) && is_directory(installed / "assets", error) ? installed
                                                                                                  : programs;
}

bool Runtime::openUrl(const std::string& url) {
    // Only the check uses the lower-case copy; the browser gets the address as given, since case
    // can matter in its path.
    const std::string lower = toLower(url);
    const bool isWebAddress = lower.starts_with("http://") || lower.starts_with("https://");
    if (isWebAddress) {
        mHost.openBrowser(url);
    }
    return isWebAddress;
}

void Runtime::trace(std::string_view line) {
    if (traced.hasListeners()) {
        traced.emit(line);
    } else {
        // A string view need not end in a zero, so its length is passed along.
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}

void Runtime::setOrientation(Orientation orientation) {
    // The exchange stores the new orientation before the event goes out, so listeners already find
    // it in `device()`.
    OrientationEvent event(std::exchange(mOptions.device.orientation, orientation), orientation);
    orientationChanged.emit(event);
}

void Runtime::requestOrientation(Orientation orientation) {
    guard([&] {
        OrientationEvent event(device().orientation, orientation);
        orientationChanging.emit(event);
        // A listener that throws skips this too, and the display stays as it was.
        if (!event.isDefaultPrevented()) {
            setOrientation(orientation);
        }
    });
}

void Runtime::quit(int status) {
    // The first status stands: a plain `quit()` after a failure does not turn it into success.
    if (!mExitStatus) {
        mExitStatus = status;
    }
}

void Runtime::requestQuit() {
    guard([this] { quitRequested.emit(); });
    // Outside the guard, so a failing listener cannot keep the run alive. A status that a listener
    // has set is kept.
    quit();
}

void Runtime::setActive(bool active) {
    // Repeated reports of the same state send nothing.
    if (std::exchange(mActive, active) != active) {
        guard([&] { (active ? activated : deactivated).emit(); });
    }
}

void Runtime::guard(const std::function<void()>& work) {
    // `Error` is caught ahead of the general exception, so that its id and stack trace are not
    // lost.
    try {
        work();
    } catch (const Error& error) {
        reportError({.id = error.id(), .name = "Error", .message = error.what(), .stackTrace = error.stackTrace()});
    } catch (const std::exception& error) {
        reportError({.name = "SystemError", .message = error.what()});
    } catch (...) {
        reportError({.kind = UncaughtError::Kind::Other, .message = "An unknown failure"});
    }
}

void Runtime::reportError(const UncaughtError& error) {
    // The flag catches an error reported while the handler is still running: it goes straight to
    // the message box instead of calling the handler again without end.
    if (uncaughtError.hasListeners() && !std::exchange(mReportingError, true)) {
        try {
            uncaughtError.emit(error);
            mReportingError = false;
            return;
        } catch (const std::exception& second) {
            mReportingError = false;
            trace(fmt::format("The error handler failed: {}", second.what()));
        }
    }
    trace(error.message);
    // Once the run is ending, further failures are only traced, so boxes do not pile up.
    if (!hasQuit()) {
        mHost.showMessageBox("The game has to stop", error.message);
    }
    quit(EXIT_FAILURE);
}

void Runtime::step(double seconds) {
    if (!std::exchange(mContextAnnounced, true)) {
        guard([this] { contextCreated.emit(); });
    }
    deliverInput();
    if (!hasQuit()) {
        guard([this, seconds] { frameStarted.emit(seconds); });
        sounds().advanceTime(seconds);
    }
    if (stage().isStarted() && !hasQuit()) {
        stage().advanceTime(seconds);
    }
    Object::freeUnreferenced();
    // Comes after the objects are freed, so that their memory can go back in the same frame.
    if (std::exchange(mTrimRequested, false)) {
        malloc_trim(0);
    }
}

void Runtime::deliverInput() {
    const auto flushTouches = [this] { guard([] { stage().touches().flush(); }); };
    // Taking the whole queue first lets a handler post input without disturbing this loop; it is
    // delivered in the next frame.
    for (const Input& input : std::exchange(mInputs, {})) {
        if (!std::holds_alternative<PointerInput>(input)) {
            // Pointer reports are collected until a flush. Flushing before a key or wheel keeps
            // the order in which the player acted.
            flushTouches();
        }
        if (stage().isStarted() && !hasQuit()) {
            // Guarded one by one, so a failure in one input does not lose those after it.
            guard([&] { std::visit([this](const auto& kind) { deliver(kind); }, input); });
        }
    }
    flushTouches();
}

void Runtime::deliver(const PointerInput& pointer) {
    const bool isMouse = pointer.id == PointerInput::MOUSE;
    stage().touches().report({pointer.action, toStage(pointer.position), pointer.id},
                             isMouse && !device().mouseIsFinger);
    if (isMouse && pointer.action == PointerInput::Action::Up) {
        // Without this flush `mouseUp` would overtake the release that was just reported.
        stage().touches().flush();
        mouseUp.emit();
    }
}

void Runtime::deliver(const WheelInput& wheel) {
    WheelEvent event(toStage(wheel.position), wheel.steps);
    stage().hitTest(event.position)->dispatchEvent(event);
}

void Runtime::deliver(const KeyInput& key) {
    KeyboardEvent event(key.isDown ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP, key.keyCode);
    event.shiftKey = key.shift;
    event.ctrlKey = key.control;
    event.isRepeat = key.isRepeat;
    mRawKeys->dispatchEvent(event);
    // A raw listener that stops the event keeps the key from the stage.
    if (!event.isStopped()) {
        stage().dispatchEvent(event);
    }
}

Rect Runtime::stageArea() const {
    const Size drawable = mHost.drawableSize();
    const Rect window{0, 0, drawable.width, drawable.height};
    const std::optional<Rect>& viewport = stage().viewport();
    if (!viewport) {
        return window.fitted({stage().stageWidth(), stage().stageHeight()});
    }
    // The window shows the device on its side, whichever way round it reports its screen.
    const auto [shorter, longer] = std::minmax(device().screenWidth, device().screenHeight);
    const Rect screen{0, 0, double(longer), double(shorter)};
    // The viewport is in the device's pixels and is scaled with its screen. For a 1080 by 1920
    // device in a 960 by 540 window, the screen counts as 1920 by 1080 and halves, so a viewport
    // starting at x = 240 starts at 120.
    return Matrix::mapping(screen, window.fitted({screen.width, screen.height})).apply(*viewport);
}

Point Runtime::toStage(Point windowPixel) const {
    // Uses the same area as `paint`, so a pixel leads to what is drawn there. With a stage 640
    // wide over an area 1280 wide from 0, pixel 320 becomes 160; a pixel beside the area lands
    // outside the stage's bounds.
    return Matrix::mapping(stageArea(), {0, 0, stage().stageWidth(), stage().stageHeight()}).apply(windowPixel);
}

void Runtime::paint() {
    guard([this] {
        Gpu::current()->drawToWindow([this](Painter& painter) { stage().paintInto(painter, stageArea()); });
    });
}

Bitmap Runtime::screenshot() {
    const Size size = mHost.drawableSize();
    // Sent by hand, so that layout still due is done before the drawing. Nothing here is guarded:
    // a failure reaches the caller.
    stage().layoutDue.emit();
    return Gpu::current()->drawToBitmap(static_cast<int>(size.width), static_cast<int>(size.height),
                                        [this](Painter& painter) { stage().paintInto(painter, stageArea()); });
}

Runtime& runtime() {
    if (!s_runtime) {
        throw Error("No runtime has been started");
    }
    return *s_runtime;
}

} // namespace engine
