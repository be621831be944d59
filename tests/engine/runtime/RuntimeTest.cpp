/*
 * Exercises input, error handling, stored settings and native file dialogs against a test host
 * rather than a real window. The touch and runtime tests drive frames through a StageDriver and
 * look at what handlers or the host recorded. The store tests write through a Storage in a
 * temporary folder and read back with a fresh KeyValueStore. The dialog tests put shell scripts in
 * place of the system's choosers and poll until an answer arrives.
 */
#include "engine/data/Error.h"
#include "engine/data/Files.h"
#include "engine/data/Text.h"
#include "engine/display/InputEvents.h"
#include "engine/display/Juggler.h"
#include "engine/display/Quad.h"
#include "engine/runtime/FileDialogs.h"
#include "engine/runtime/KeyValueStore.h"
#include "engine/runtime/Storage.h"
#include "tests/support/engine/StageDriver.h"
#include "tests/support/engine/TemporaryDirectory.h"

#include <chrono>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <optional>
#include <thread>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Records the phases of the touches on it.
struct Pad : Quad {
    std::vector<TouchPhase> phases;

    Pad() : Quad(100, 100) { addEventListener(TouchEvent::TOUCH, {this, &Pad::touchCB}); }
    void touchCB(TouchEvent& event) {
        for (const Touch* touch : event.getTouches(this)) {
            phases.push_back(touch->phase);
        }
    }
};

TEST(Touches, HitWhatIsSeeThroughButNotWhatIsHiddenUntouchableOrFlat) {
    StageDriver driver;
    driver.host().drawable = {900, 900};
    const auto bottom = stage().add<Pad>();
    bottom->setAlpha(0);
    stage().add<Pad>()->setVisible(false);
    stage().add<Pad>()->setScale(0);
    const auto layer = stage().add<Sprite>();
    layer->setTouchable(false);
    layer->add<Pad>();

    // The pads added later lie above `bottom` at this point, and none of them may take the touch
    // from it. The move to (300, 300) leaves the pad, yet it still gets the later phases, because
    // a touch stays with what it began on.
    driver.press({99, 99});
    driver.moveTo({300, 300});
    driver.release({300, 300});

    EXPECT_THAT(bottom->phases, ElementsAre(TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended));
}

TEST(Touches, FingersOfOneFrameShareAnEventAndStoppingCancelsThem) {
    StageDriver driver;
    const auto pad = stage().add<Pad>();
    std::vector<std::size_t> began;
    stage().addEventListener(
        TouchEvent::TOUCH,
        {pad, [&](TouchEvent& event) { began.push_back(event.getTouches(&stage(), TouchPhase::Began).size()); }});
    // Both fingers go down before the one step, so the stage hears a single event with two
    // touches. The second lies outside the 100 x 100 pad, which therefore records only one Began.
    driver.post(PointerInput::Action::Down, {10, 10}, 1);
    driver.post(PointerInput::Action::Down, {200, 10}, 2);
    driver.step();
    EXPECT_THAT(began, ElementsAre(2));

    int calls = 0;
    juggler().delayCall({pad, [&] { ++calls; }}, 0);
    // Stopping cancels the touch still held. After it neither the release, nor a new tap, nor the
    // call already waiting may reach anything.
    stage().stop();
    driver.release({10, 10}, 1);
    driver.tap(Point{10, 10});
    EXPECT_THAT(pad->phases, ElementsAre(TouchPhase::Began, TouchPhase::Cancelled));
    EXPECT_EQ(calls, 0);
}

TEST(Runtime, AFailingHandlerIsReportedAndTheFrameGoesOn) {
    StageDriver driver;
    driver.allowErrors();
    bool ticked = false;
    stage().addEventListener(KeyboardEvent::KEY_DOWN, {&driver, [] { throw Error("broken"); }});
    // Runs in the same frame as the failing key handler, which shows that the frame carries on
    // after the error.
    juggler().delayCall({&driver, [&] { ticked = true; }}, 0);

    driver.keyDown('A');

    ASSERT_EQ(driver.errors().size(), 1u);
    EXPECT_EQ(driver.errors()[0].message, "broken");
    EXPECT_TRUE(ticked);
    EXPECT_FALSE(runtime().hasQuit());
}

TEST(Runtime, AFailingErrorHandlerEndsTheRunWithAMessage) {
    StageDriver driver;
    runtime().uncaughtError.add({&driver, [] { throw Error("no theme"); }});

    // When the error handler itself throws, the message shown is the first error, "bad file", and
    // not the handler's own.
    runtime().guard([] { throw Error("bad file"); });

    EXPECT_THAT(driver.host().messages, ElementsAre("bad file"));
    EXPECT_EQ(runtime().exitStatus(), EXIT_FAILURE);
}

TEST(Runtime, OpensOnlyWebAddresses) {
    StageDriver driver;
    // The scheme is matched whatever its case, but it must be the very start of the text, so the
    // address after a space is refused, as is anything that an opener could take for an option or
    // a local file.
    for (const char* url : {"", "file:///etc/passwd", "--help", " http://a", "HTTPS://example.org"}) {
        runtime().openUrl(url);
    }
    EXPECT_THAT(driver.host().openedUrls, ElementsAre("HTTPS://example.org"));
}

TEST(KeyValueStore, KeepsWhatWasFlushedAndShrugsOffDamage) {
    const TemporaryDirectory folder;
    Storage storage(folder.path() / "new");
    KeyValueStore store(storage, "settings");
    store.setInt("quality", 4);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(KeyValueStore(storage, "settings").getInt("quality"), 4);

    // Overwrites the saved settings with bytes that hold no line at all. Loading must give an
    // empty store instead of failing.
    storage.write("settings", Bytes(64, 0));
    EXPECT_EQ(KeyValueStore(storage, "settings").getInt("quality"), std::nullopt);
}

TEST(KeyValueStore, ADamagedLineLosesOnlyItself) {
    const TemporaryDirectory folder;
    Storage storage(folder.path());
    // The last line has lost its end, and perhaps digits with it.
    storage.write("settings", asBytes("top=24\nleft=\nright=3x\n\xff\nbottom=-2\nwidth=12.5\nheight=2"));
    // A value counts only if all of it is an integer, so "3x" and "12.5" give nothing rather than
    // 3 and 12. The line holding just a stray byte must not keep "bottom" after it from being
    // read.
    const KeyValueStore store(storage, "settings");
    for (const auto& [key, value] : std::initializer_list<std::pair<const char*, std::optional<int>>>{
             {"top", 24}, {"left", {}}, {"right", {}}, {"bottom", -2}, {"width", {}}, {"height", {}}})
        EXPECT_EQ(store.getInt(key), value) << key;
}

class NativeFileDialogs : public testing::Test {
protected:
    // With PATH holding only the temporary folder, no chooser is found but those that a test
    // installs, and the home variables keep files out of the real home. This body runs after
    // `dialogs` is built, so the dialogs have to read the environment at each request.
    NativeFileDialogs() {
        for (const char* name : {"PATH", "HOME", "XDG_CONFIG_HOME"}) {
            mSaved.emplace_back(name, std::getenv(name) ? std::getenv(name) : "");
            setenv(name, folder.path().c_str(), 1);
        }
    }
    ~NativeFileDialogs() override {
        for (const auto& [name, value] : mSaved) {
            value.empty() ? unsetenv(name) : setenv(name, value.c_str(), 1);
        }
    }

    // Scripts run with that same PATH, so they may use only shell builtins or full paths such as
    // /bin/sleep.
    void installDialog(const std::string& script, const std::string& program = "kdialog") {
        writeFile(folder.path() / program, asBytes("#!/bin/sh\n" + script));
        permissions(folder.path() / program, std::filesystem::perms::owner_all);
    }
    FileResult save(const std::string& title = "Keep") {
        return answer([&](FileDialogs::Done done) { dialogs.save(title, "a $b.txt", {'h', 'i'}, std::move(done)); });
    }
    FileResult open(const std::string& title) {
        return answer([&](FileDialogs::Done done) { dialogs.open(title, "Saves", "*.rvd", "a $b.txt", done); });
    }
    template <class Ask>
    FileResult answer(Ask ask) {
        std::optional<FileResult> result;
        ask(FileDialogs::Done::unowned([&](const FileResult& done) { result = done; }));
        // Polls before each look at the result, since the answer is delivered from within poll().
        // There is no time limit: a script that never ends would hang the test here.
        while (dialogs.poll(), !result) {
            std::this_thread::yield();
        }
        return *result;
    }

    TemporaryDirectory folder;
    TestHost host;
    // Declared after `host`, which it refers to, so that it is destroyed first.
    FileDialogs dialogs{host};

private:
    std::vector<std::pair<const char*, std::string>> mSaved;
};

TEST_F(NativeFileDialogs, WriteTheChosenFileOrSayWhyNot) {
    // The path that it proposes comes last.
    installDialog("for last; do :; done; echo \"$last.chosen\"");
    // The script answers with the proposed path plus ".chosen", so finding the text there shows
    // that the answer is used and not the proposal.
    EXPECT_EQ(save().status, FileResult::Status::Done);
    EXPECT_EQ(readTextFile(folder.path() / "a $b.txt.chosen"), "hi");

    installDialog("exit 1");
    EXPECT_EQ(save().status, FileResult::Status::Cancelled);
    // /dev/null is no folder, so nothing can be created beneath it, and the write fails whoever
    // runs the test.
    installDialog("echo /dev/null/nowhere");
    EXPECT_EQ(save().status, FileResult::Status::Failed);
    EXPECT_THAT(host.messages, testing::IsEmpty());
}

TEST_F(NativeFileDialogs, AreTitledWithTheirTaskAndGetEachTextAsOneArgumentOfTheirOwn) {
    const std::string title = "Keep \"it\"; $(false) `false` & *";
    const std::string path = (folder.path() / "a $b.txt").string();
    const struct {
        const char* program;
        bool saving;
        std::vector<std::string> arguments;
    } cases[] = {
        {"zenity",
         true,
         {"--file-selection", "--save", "--confirm-overwrite", "--title=" + title, "--filename=" + path}},
        {"zenity",
         false,
         {"--file-selection", "--title=" + title, "--filename=" + path, "--file-filter=Saves | *.rvd"}},
        {"kdialog", true, {"--title", title, "--getsavefilename", path}},
        {"kdialog", false, {"--title", title, "--getopenfilename", path, "Saves (*.rvd)"}},
    };
    for (const auto& each : cases) {
        // Writes each argument on a line of its own. An argument split or expanded by a shell on
        // the way would change the lines; the exit status of 1 then counts as a cancelled dialog.
        installDialog("printf '%s\\n' \"$@\" > \"$HOME/arguments\"; exit 1", each.program);
        EXPECT_EQ((each.saving ? save(title) : open(title)).status, FileResult::Status::Cancelled);
        std::vector<std::string> lines = split(readTextFile(folder.path() / "arguments"), "\n");
        // The file ends with a newline, so the split leaves an empty last piece.
        lines.pop_back();
        EXPECT_EQ(lines, each.arguments) << each.program;
        // Leaves one chooser at a time in the folder, so the next case can't be answered by this
        // one.
        std::filesystem::remove(folder.path() / each.program);
    }
}

TEST_F(NativeFileDialogs, ThoseStillOpenAtTheEndAreEndedAndKilledWhereTheyWillNotEnd) {
    using Clock = std::chrono::steady_clock;
    const std::filesystem::path started = folder.path() / "started";
    for (const bool heeds : {true, false}) {
        // One that does not heed being asked to end, as a chooser may that hangs on a display which has gone.
        installDialog(
            fmt::format("{}echo $$ > \"$HOME/started\"\nexec /bin/sleep 600\n", heeds ? "" : "trap '' TERM\n"),
            "zenity");
        // Otherwise the second round could read the process number left by the first.
        std::filesystem::remove(started);
        // Held in an optional so that its destruction can be started and timed below.
        std::optional<FileDialogs> open{std::in_place, host};
        open->save("Keep", "a.txt", {'h', 'i'}, FileDialogs::Done::unowned([](const FileResult&) {
                       ADD_FAILURE() << "finished a request whose dialog was ended";
                   }));
        std::string pid;
        for (const auto until = Clock::now() + std::chrono::seconds(10); pid.empty() && Clock::now() < until;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            std::error_code absent;
            pid = std::filesystem::exists(started, absent) ? readTextFile(started) : "";
            // The file may be read while it is still being written. Only a number followed by its
            // newline is complete.
            if (!pid.ends_with("\n"))
                pid.clear();
        }
        ASSERT_FALSE(pid.empty()) << "the dialog did not start";

        const Clock::time_point asked = Clock::now();
        // `exec` kept the script's process number and any ignored TERM, so the number read above
        // is that of the sleeping process which this must end.
        open.reset();
        const auto took = Clock::now() - asked;
        EXPECT_TRUE(hasEnded(std::stoi(pid))) << "heeds " << heeds;
        if (heeds) {
            EXPECT_LT(took, FileDialogs::END_TIME);
        } else {
            // One that ignores the request gets the full END_TIME before it is killed; the upper
            // bound leaves slack for a slow machine.
            EXPECT_GE(took, FileDialogs::END_TIME);
            EXPECT_LT(took, FileDialogs::END_TIME + std::chrono::seconds(5));
        }
    }
}

// No chooser is installed here, so the file is saved without asking, and the result's path and the
// host's message both tell where.
TEST_F(NativeFileDialogs, WithoutOneThePlayerIsToldWhereTheFileWent) {
    EXPECT_EQ(readTextFile(save().path), "hi");
    EXPECT_THAT(host.messages, ElementsAre(HasSubstr("a $b.txt")));
}

} // namespace
} // namespace engine
