#pragma once

#include "engine/core/EventDispatcher.h"
#include "engine/runtime/DeviceFacts.h"
#include "engine/runtime/Host.h"
#include "engine/runtime/Input.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <typeindex>

namespace engine {

class Random;
class Storage;

/// A failure that no handler caught.
struct UncaughtError {
    /// `Error` is an exception, `ErrorEvent` the failure of background work, `Other` a thrown value of no known type.
    enum class Kind { Error, ErrorEvent, Other };

    Kind kind = Kind::Error;
    int id = 0;
    std::string name;
    std::string message;
    std::string stackTrace;
    /// What an `ErrorEvent` came from.
    std::string target;
};

/// A turn of the display, which `preventDefault` refuses while it is only being announced.
class OrientationEvent : public Event {
public:
    OrientationEvent(Orientation before, Orientation after) : Event("orientation"), before(before), after(after) {}

    Orientation before;
    Orientation after;
};

struct RuntimeOptions {
    DeviceFacts device;
    std::filesystem::path storageDirectory;
    /// The folder that holds "assets/".
    std::filesystem::path resourceDirectory;
    /// None: a new one each run.
    std::optional<std::uint64_t> seed;
    /// Loads without worker threads, so that a load takes the same number of frames every time.
    bool deterministicLoading = false;
    /// Leaves pictures undecoded until they are first drawn, for runs that mostly do not draw.
    bool lazyDecoding = false;
};

/// One run of an application: its machine, its stage and the delivery of events on the one game thread.
///
///     SdlHost host({.title = "Game", .window = ForeseenWindow{.size = {1280, 720}}});
///     Runtime runtime(host, options);
///     runtime.guard([&] { app = make<App>(); });
///     return host.run(runtime);
///
/// Only one exists at a time. Destroying it disposes the stage and ends the run (see RunState.h).
class Runtime {
public:
    Runtime(Host& host, RuntimeOptions options);
    ~Runtime();

    static bool exists();
    /// Where "assets/" is: beside the executable, or else in the install prefix under share/`application`.
    static std::filesystem::path findResourceDirectory(const std::string& application);

    Host& host() { return mHost; }
    const DeviceFacts& device() const { return mOptions.device; }
    const RuntimeOptions& options() const { return mOptions; }
    Storage& storage() { return *mStorage; }
    void setStorage(std::shared_ptr<Storage> storage) { mStorage = std::move(storage); }
    Random& random() { return *mRandom; }
    void setRandom(std::shared_ptr<Random> random) { mRandom = std::move(random); }
    /// The file of a path that starts with "assets/".
    std::filesystem::path resourcePath(const std::string& path) const { return mOptions.resourceDirectory / path; }

    /// The native service of interface `T`: the one given to `setService`, or else a plain `T`, which does nothing.
    template <class T>
    T& service() {
        std::shared_ptr<void>& slot = mServices[typeid(T)];
        if (!slot) {
            slot = std::make_shared<T>();
        }
        return *static_cast<T*>(slot.get());
    }
    template <class T>
    void setService(std::shared_ptr<std::type_identity_t<T>> service) {
        mServices[typeid(T)] = std::move(service);
    }

    /// Opens an http or https address; false for anything else.
    bool openUrl(const std::string& url);
    /// Writes a line of debug output: to stderr, unless `traced` has a listener.
    void trace(std::string_view line);
    /// Hands unused memory back to the system when the current frame ends.
    void collectGarbage() { mTrimRequested = true; }
    /// Turns the display without asking.
    void setOrientation(Orientation orientation);

    /// Ends the run after the current event.
    void quit(int status = 0);
    bool hasQuit() const { return mExitStatus.has_value(); }
    int exitStatus() const { return mExitStatus.value_or(0); }

    /// Runs one event's worth of work; whatever it throws goes to `uncaughtError`.
    void guard(const std::function<void()>& work);
    /// With no listener, or one that fails in turn, the error is shown in a message box and the run ends.
    void reportError(const UncaughtError& error);

    /// Sent once, in the first frame: from then on the stage can be started.
    Signal<> contextCreated;
    Signal<> activated;
    Signal<> deactivated;
    /// The window is being closed or the process asked to end. The run ends when the listeners have returned.
    Signal<> quitRequested;
    Signal<const UncaughtError&> uncaughtError;
    Signal<OrientationEvent&> orientationChanging;
    Signal<OrientationEvent&> orientationChanged;
    /// The mouse button was released anywhere, after the stage has seen it.
    Signal<> mouseUp;
    /// Sent in every frame before the stage moves on, with the seconds that passed, also while the stage is stopped.
    Signal<double> frameStarted;
    Signal<std::string_view> traced;
    /// Gets `KeyboardEvent`s ahead of the stage.
    EventDispatcher& rawKeys() { return *mRawKeys; }

    // What a host reports.
    /// Queues input for the next frame.
    void post(const Input& input) { mInputs.push_back(input); }
    void setActive(bool active);
    bool isActive() const { return mActive; }
    void requestQuit();
    void requestOrientation(Orientation orientation);
    /// Delivers the queued input and moves everything on by one frame.
    void step(double seconds);
    /// Draws the frame into the window.
    void paint();
    /// Draws the frame as the window shows it, into a bitmap.
    Bitmap screenshot();
    /// Where the stage lies in the window, in pixels.
    Rect stageArea() const;

private:
    void deliverInput();
    void deliver(const PointerInput& pointer);
    void deliver(const WheelInput& wheel);
    void deliver(const KeyInput& key);
    Point toStage(Point windowPixel) const;

    Host& mHost;
    RuntimeOptions mOptions;
    std::shared_ptr<Storage> mStorage;
    std::shared_ptr<Random> mRandom;
    std::map<std::type_index, std::shared_ptr<void>> mServices;
    Ref<EventDispatcher> mRawKeys;
    std::vector<Input> mInputs;
    std::optional<int> mExitStatus;
    bool mActive = true;
    bool mContextAnnounced = false;
    bool mReportingError = false;
    bool mTrimRequested = false;
};

/// The current run's runtime; raises when there is none.
Runtime& runtime();

} // namespace engine
