/*
 * Drives a Runtime on a TestHost frame by frame. beginRun creates the runtime and attaches
 * listeners that record errors, trace lines and sounds; after each frame, step raises an error not
 * yet reported. Input methods turn stage points into window points, post them and step, and the
 * longer gestures are built from these. The finders all walk the visible display tree from back to
 * front, so the last match is the topmost.
 */
#include "tests/support/engine/StageDriver.h"

#include "engine/audio/SoundManager.h"
#include "engine/data/Error.h"
#include "engine/data/Files.h"
#include "engine/data/Png.h"
#include "engine/data/Text.h"
#include "engine/display/Image.h"
#include "engine/display/TextSprite.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace engine {

namespace {

using Action = PointerInput::Action;

// Rounds up to whole frames, so 0.26 seconds, or 15.6 frames, takes 16. The small subtraction
// keeps a quotient that lands a hair above a whole number, such as 15 for 0.25 seconds, from
// costing an extra frame.
int framesIn(double seconds) {
    return static_cast<int>(std::ceil(seconds / StageDriver::FRAME_SECONDS - 1e-6));
}

// Lists a parent before its children, and a hidden object drops everything inside it. findAll and
// find depend on this order.
void collectShowing(DisplayObject& object, std::vector<DisplayObject*>& found) {
    if (!object.visible()) {
        return;
    }
    found.push_back(&object);
    if (const auto* sprite = dynamic_cast<Sprite*>(&object)) {
        for (const Ref<DisplayObject>& child : sprite->children()) {
            collectShowing(*child, found);
        }
    }
}

} // namespace

RuntimeOptions StageDriver::defaultOptions() {
    return {.device = {.manufacturer = "Linux", .os = "Linux", .screenWidth = 1920, .screenHeight = 1080},
            .resourceDirectory = Runtime::findResourceDirectory("runevale"),
            .seed = 1,
            .deterministicLoading = true,
            .lazyDecoding = true};
}

StageDriver::StageDriver(Size stageSize) : StageDriver(defaultOptions()) {
    stage().setStageSize(stageSize);
    // The default 640 x 360 stage becomes 1280 x 720, the drawable size that TestHost starts with.
    stage().setContentScale(2);
    stage().start();
}

StageDriver::StageDriver(RuntimeOptions options) {
    beginRun(std::move(options));
}

StageDriver::~StageDriver() {
    endRun();
}

void StageDriver::beginRun(RuntimeOptions options) {
    // The old run goes first, because both use the same mHost. The host is not replaced, so its
    // clock runs on from where it stood.
    endRun();
    if (options.storageDirectory.empty()) {
        options.storageDirectory = mStorage.path();
    }
    mErrors.clear();
    // Goes back to zero together with the list. Were it still 2 from an earlier run, the first
    // error of the new run would count as already raised.
    mErrorsRaised = 0;
    mTraceLines.clear();
    mSoundsPlayed.clear();
    mRuntime.emplace(mHost, std::move(options));
    // Listeners can be attached only once the runtime exists, so what happens during its
    // construction is not recorded.
    mRuntime->uncaughtError.add({this, [this](const UncaughtError& error) { mErrors.push_back(error); }}, 1);
    mRuntime->traced.add({this, [this](std::string_view line) { mTraceLines.emplace_back(line); }});
    sounds().started.add({this, [this](const std::string& name) { mSoundsPlayed.push_back(name); }});
}

void StageDriver::endRun() {
    // The callbacks of open dialogs can hold on to objects of the run, so they are dropped before
    // the runtime. Without a run, both lines do nothing.
    mHost.fileRequests.clear();
    mRuntime.reset();
}

void StageDriver::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // The clock moves before the frame, so code in the frame reads the new time. Host time is
        // in milliseconds and the step in seconds, and both must advance equally.
        mHost.elapsedMilliseconds += FRAME_SECONDS * 1000;
        mRuntime->step(FRAME_SECONDS);
        raiseUnexpectedErrors();
    }
}

void StageDriver::raiseUnexpectedErrors() {
    // Marks all errors so far as reported, even when errors are allowed. If one frame brings two,
    // the first is thrown and the second remains in errors() without being thrown later.
    const std::size_t first = std::exchange(mErrorsRaised, mErrors.size());
    if (first < mErrors.size() && !mErrorsAllowed) {
        throw Error(fmt::format("Uncaught error: {}\n{}", mErrors[first].message, mErrors[first].stackTrace));
    }
}

void StageDriver::advance(double seconds) {
    step(framesIn(seconds));
}

bool StageDriver::stepUntil(const std::function<bool()>& condition, double maxSeconds) {
    // The condition is tested before the first frame and again after the last: 0.05 seconds gives
    // 3 frames and up to 4 tests, and 0 seconds still gives one.
    for (int framesLeft = framesIn(maxSeconds); !condition(); --framesLeft) {
        if (framesLeft == 0) {
            return false;
        }
        step();
    }
    return true;
}

void StageDriver::waitFor(std::string_view what, const std::function<bool()>& condition, double maxSeconds) {
    if (!stepUntil(condition, maxSeconds)) {
        throw Error(fmt::format("Waited in vain for {}; the screen reads: {}", what, join(showingTexts(), " | ")));
    }
}

Point StageDriver::toWindow(Point position) const {
    return Matrix::mapping({0, 0, stage().stageWidth(), stage().stageHeight()}, mRuntime->stageArea()).apply(position);
}

void StageDriver::post(Action action, Point position, int id) {
    mRuntime->post(PointerInput{action, toWindow(position), id});
}

void StageDriver::press(Point position, int id) {
    post(Action::Down, position, id);
    step();
}

void StageDriver::moveTo(Point position, int id) {
    post(Action::Move, position, id);
    step();
}

void StageDriver::release(Point position, int id) {
    post(Action::Up, position, id);
    step();
}

void StageDriver::wheel(Point position, double steps) {
    mRuntime->post(WheelInput{toWindow(position), steps});
    step();
}

void StageDriver::keyDown(int keyCode, bool shift) {
    mRuntime->post(KeyInput{keyCode, true, shift});
    step();
}

void StageDriver::keyUp(int keyCode) {
    mRuntime->post(KeyInput{keyCode, false});
    step();
}

void StageDriver::tap(Point position) {
    press(position);
    release(position);
}

void StageDriver::tap(const DisplayObject* object) {
    // Aims at a point that a touch reaches, so a partly covered object can still be tapped. Null
    // and fully covered objects both yield no point; the message tells them apart.
    const std::optional<Point> point = reachablePoint(object);
    if (!point) {
        throw Error(fmt::format("Cannot tap an object that is {}; the screen reads: {}", object ? "covered" : "missing",
                                join(showingTexts(), " | ")));
    }
    tap(*point);
}

void StageDriver::tapText(std::string_view text) {
    const DisplayObject* found = findByText(text);
    if (!found) {
        throw Error(fmt::format("No text reads \"{}\"; the screen reads: {}", text, join(showingTexts(), " | ")));
    }
    // The cast holds because findByText searches only among TextSprite objects. The centre of the
    // glyphs is used, since a text's own area can be larger than its letters. Unlike the tap on an
    // object, this does not look for an uncovered point.
    tap(found->localToGlobal(static_cast<const TextSprite*>(found)->glyphBounds().center()));
}

void StageDriver::drag(Point from, Point to, double seconds) {
    press(from);
    // At least one move is made, so even a drag of 0 seconds arrives at its end before the
    // release. The default 0.25 seconds makes 15 moves, 17 frames with press and release.
    const int frames = std::max(1, framesIn(seconds));
    for (int frame = 1; frame <= frames; ++frame) {
        moveTo({std::lerp(from.x, to.x, double(frame) / frames), std::lerp(from.y, to.y, double(frame) / frames)});
    }
    release(to);
}

void StageDriver::pressKey(int keyCode, bool shift) {
    keyDown(keyCode, shift);
    keyUp(keyCode);
}

void StageDriver::type(std::string_view keys) {
    for (const char key : keys) {
        // The character's own value serves as the key code, which fits capital letters and digits.
        // Each key takes two frames.
        pressKey(key);
    }
}

void StageDriver::answerFileDialog(const FileResult& result) {
    if (mHost.fileRequests.empty()) {
        throw Error("No file dialog is open");
    }
    // Copied, and the request erased, before the call: the callback may open another dialog, which
    // would change the list under a reference into it.
    const auto done = mHost.fileRequests.front().done;
    mHost.fileRequests.erase(mHost.fileRequests.begin());
    mRuntime->guard([&] { done(result); });
    step();
}

std::vector<DisplayObject*> StageDriver::showingObjects(DisplayObject* within) const {
    std::vector<DisplayObject*> found;
    // Only `within` and what lies below it are tested for visibility, not its parents.
    collectShowing(within ? *within : stage(), found);
    return found;
}

DisplayObject* StageDriver::findByName(std::string_view name) const {
    return find<DisplayObject>([name](DisplayObject& object) { return object.name() == name; });
}

DisplayObject* StageDriver::findByText(std::string_view text) const {
    return find<TextSprite>([text](TextSprite& sprite) { return sprite.text() == text; });
}

DisplayObject* StageDriver::findByPicture(std::string_view textureName) const {
    return find<Image>([textureName](Image& image) { return image.texture()->name() == textureName; });
}

std::vector<std::string> StageDriver::showingTexts(DisplayObject* within) const {
    std::vector<std::string> texts;
    for (const TextSprite* sprite : findAll<TextSprite>({}, within)) {
        if (!sprite->text().empty()) {
            texts.push_back(sprite->text());
        }
    }
    return texts;
}

bool StageDriver::showsText(std::string_view part) const {
    return find<TextSprite>([part](TextSprite& sprite) { return contains(sprite.text(), part); }) != nullptr;
}

std::optional<Point> StageDriver::reachablePoint(const DisplayObject* object) const {
    if (!object) {
        return std::nullopt;
    }
    // The middle is tried first, then points further out, 25 at most. For a 100 x 40 object at
    // (10, 20) the first two are (60, 40) and (35, 40).
    constexpr std::array SHARES{0.5, 0.25, 0.75, 0.1, 0.9};
    const Rect bounds = object->boundsIn(nullptr);
    for (const double down : SHARES) {
        for (const double across : SHARES) {
            const Point point{bounds.x + bounds.width * across, bounds.y + bounds.height * down};
            // A hit on a child counts too, such as the label on a button.
            if (stage().hitTest(point)->isWithin(object)) {
                return point;
            }
        }
    }
    return std::nullopt;
}

Point StageDriver::centerOf(const DisplayObject* object) {
    if (!object) {
        throwNullReference();
    }
    return object->boundsIn(nullptr).center();
}

Bitmap StageDriver::screenshot() {
    return mRuntime->screenshot();
}

void StageDriver::saveScreenshot(const std::filesystem::path& png) {
    writeFile(png, encodePng(screenshot()));
}

Color StageDriver::colorAt(Point position) {
    const Bitmap picture = screenshot();
    const Point pixel = toWindow(position);
    // Four bytes a pixel, row by row: in a picture 1280 wide, pixel (3, 2) starts at (2 * 1280 +
    // 3) * 4 = 10252. The fourth byte is ignored, and each call renders a whole picture.
    const std::size_t at = (std::size_t(pixel.y) * std::size_t(picture.width) + std::size_t(pixel.x)) * 4;
    return Color(picture.pixels.at(at)) << 16 | Color(picture.pixels.at(at + 1)) << 8 | picture.pixels.at(at + 2);
}

} // namespace engine
