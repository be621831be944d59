#pragma once

#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/engine/TemporaryDirectory.h"
#include "tests/support/engine/TestHost.h"

namespace engine {

/// Runs a runtime without a window: fixed time step, fixed seed, a storage folder of its own, and real input events.
/// It draws only when asked to. What it cannot do (tap a covered button, wait in vain) it raises as an error, and so it
/// does with an uncaught error of the game unless `allowErrors` was called.
///
/// Positions are in stage points.
class StageDriver : public Owner {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60;

    /// A deterministic run on a 1920 x 1080 computer, with the assets that lie beside the executable.
    static RuntimeOptions defaultOptions();

    /// A bare, started stage.
    explicit StageDriver(Size stageSize = {640, 360});
    /// Leaves the stage to the application. An empty storage directory means the driver's own.
    explicit StageDriver(RuntimeOptions options);
    ~StageDriver() override;

    /// Ends the run, if there is one, and begins another. The driver's own storage folder keeps its files.
    void beginRun(RuntimeOptions options);
    void endRun();

    TestHost& host() { return mHost; }
    const std::filesystem::path& ownStorageDirectory() const { return mStorage.path(); }

    void step(int frames = 1);
    void advance(double seconds);
    /// Steps until `condition` holds; false when it still does not after `maxSeconds`.
    bool stepUntil(const std::function<bool()>& condition, double maxSeconds = 30);
    /// As `stepUntil`, but raises "Waited in vain for `what`".
    void waitFor(std::string_view what, const std::function<bool()>& condition, double maxSeconds = 30);

    /// Queues input for the next step, which lets several things happen in one frame.
    void post(PointerInput::Action action, Point position, int id = PointerInput::MOUSE);
    /// Each of these takes one frame.
    void press(Point position, int id = PointerInput::MOUSE);
    void moveTo(Point position, int id = PointerInput::MOUSE);
    void release(Point position, int id = PointerInput::MOUSE);
    void wheel(Point position, double steps);
    void keyDown(int keyCode, bool shift = false);
    void keyUp(int keyCode);

    void tap(Point position);
    /// Taps where a touch reaches `object`.
    void tap(const DisplayObject* object);
    /// Taps the topmost showing text that reads `text`.
    void tapText(std::string_view text);
    void drag(Point from, Point to, double seconds = 0.25);
    void pressKey(int keyCode, bool shift = false);
    /// Presses the keys of capital letters and digits.
    void type(std::string_view keys);
    void answerFileDialog(const FileResult& result);

    /// The showing objects of a class that `accept` takes, from back to front.
    template <class T>
    std::vector<T*> findAll(const std::function<bool(T&)>& accept = {}, DisplayObject* within = nullptr) const {
        std::vector<T*> found;
        for (DisplayObject* object : showingObjects(within)) {
            if (T* match = dynamic_cast<T*>(object); match && (!accept || accept(*match))) {
                found.push_back(match);
            }
        }
        return found;
    }
    /// The topmost of them, or null.
    template <class T>
    T* find(const std::function<bool(T&)>& accept = {}, DisplayObject* within = nullptr) const {
        const std::vector<T*> found = findAll<T>(accept, within);
        return found.empty() ? nullptr : found.back();
    }
    DisplayObject* findByName(std::string_view name) const;
    DisplayObject* findByText(std::string_view text) const;
    DisplayObject* findByPicture(std::string_view textureName) const;
    std::vector<std::string> showingTexts(DisplayObject* within = nullptr) const;
    /// True when a showing text holds `part`.
    bool showsText(std::string_view part) const;
    /// A point at which a touch reaches `object` or something inside it; none when it is covered.
    std::optional<Point> reachablePoint(const DisplayObject* object) const;
    static Point centerOf(const DisplayObject* object);

    /// Through the real renderer.
    Bitmap screenshot();
    void saveScreenshot(const std::filesystem::path& png);
    Color colorAt(Point position);

    void allowErrors() { mErrorsAllowed = true; }
    const std::vector<UncaughtError>& errors() const { return mErrors; }
    /// The run's debug output and the names of the sounds it started.
    std::vector<std::string>& traceLines() { return mTraceLines; }
    std::vector<std::string>& soundsPlayed() { return mSoundsPlayed; }

private:
    std::vector<DisplayObject*> showingObjects(DisplayObject* within) const;
    Point toWindow(Point position) const;
    void raiseUnexpectedErrors();

    TestHost mHost;
    TemporaryDirectory mStorage;
    std::vector<UncaughtError> mErrors;
    std::vector<std::string> mTraceLines;
    std::vector<std::string> mSoundsPlayed;
    std::size_t mErrorsRaised = 0;
    bool mErrorsAllowed = false;
    std::optional<Runtime> mRuntime;
};

} // namespace engine
