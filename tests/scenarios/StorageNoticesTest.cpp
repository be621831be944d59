/*
 * Starts the game on disks that fail in chosen ways and checks what the player is told, how the
 * message can be read and what is left on the disk. FaultyDisk, handed over through the configure
 * hook, takes its files and its fault as plain fields; the last test uses a real Storage in a
 * temporary folder instead. Reading finds the message inside the popup and measures its lines,
 * while the later tests compare the whole text with what Localize gives for a token.
 */
#include "GlobalAccess.h"
#include "Localize.h"
#include "MySharedObject.h"
#include "engine/controls/ScrollContainer.h"
#include "engine/display/TextSprite.h"
#include "engine/runtime/KeyCode.h"
#include "framework/ui/PopupManager.h"
#include "tests/src/ProfileFixture.h"
#include "tests/support/engine/TemporaryDirectory.h"
#include "tests/support/engine/TestHost.h"
#include "tests/support/game/GameDriver.h"

#include <cerrno>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <limits>

namespace runevale {
namespace {

namespace fs = std::filesystem;

const std::string SAVE = Constants::GAME_SAVES_DATA_NAME;
const std::string BACKUP = MySharedObject::backupOf(SAVE);
/// A player's folder deep enough that its paths wrap in a message.
const fs::path DEEP_FOLDER = "/home/a-player-whose-name-runs-on-for-quite-a-while/.local/share/runevale";

constexpr Size SCREENS[] = {{1366, 768}, {1024, 600}};
// Both obstacles are writable, so what blocks a save is the kind of thing at the path, not its
// permissions.
constexpr Storage::PathFacts STANDING_FOLDER{.exists = true, .isFolder = true, .writable = true};
constexpr Storage::PathFacts STANDING_FILE{.exists = true, .isFolder = false, .writable = true};

std::string nameOf(Edition edition, Size screen) {
    return fmt::format("in the {} edition at {} x {}", edition == Edition::Desktop ? "desktop" : "touch", screen.width,
                       screen.height);
}

/// The game on that disk, full screen on a monitor of that size.
GameOptions onScreen(Edition edition, Size screen, const std::shared_ptr<Storage>& disk) {
    // The disk is captured by value as a shared pointer, so game and test hold the same object,
    // and the test can change it while the game runs or look at it afterwards. The hook has to set
    // it before the launch reads the profile.
    GameOptions options{.edition = edition, .configure = [disk, screen] {
                            runtime().setStorage(disk);
                            auto& host = static_cast<TestHost&>(runtime().host());
                            host.monitor = host.drawable = screen;
                        }};
    // The touch edition stands for its phone whatever the monitor.
    if (edition == Edition::Desktop)
        options.device = DeviceFacts{.manufacturer = "Linux",
                                     .os = "Linux",
                                     .screenWidth = static_cast<int>(screen.width),
                                     .screenHeight = static_cast<int>(screen.height)};
    return options;
}

/// The files of a profile that has been played, as the game wrote them.
std::map<std::string, Bytes> playedProfile() {
    const auto disk = std::make_shared<FaultyDisk>();
    GameDriver game({.configure = [disk] { runtime().setStorage(disk); }});
    // The copy is made before the driver is destroyed, so it holds what the game had written by
    // then.
    return disk->files;
}

/// The message in the popup that shows, as a player reads it.
class Reading {
public:
    // Takes the text with the most lines, which sets the message apart from a title or a button
    // label; on a tie the first one found stays. It then climbs to the nearest ScrollContainer and
    // leaves mScroller null where there is none. Both pointers are borrowed from the display tree,
    // so a Reading is good only while its popup stands.
    explicit Reading(const GameDriver& game) {
        for (const TextSprite* text : game.findAll<TextSprite>({}, game.popup()))
            if (!mText || text->numLines() > mText->numLines())
                mText = text;
        for (const DisplayObject* above = mText ? mText->parent() : nullptr; above && !mScroller;
             above = above->parent())
            mScroller = dynamic_cast<const ScrollContainer*>(above);
    }

    // Has to be checked before the members below that use the text, as they dereference it without
    // a test of their own.
    bool exists() const { return mText != nullptr; }
    const std::string& text() const { return mText->text(); }
    std::vector<std::string> lines() const { return mText->lines(); }
    bool scrolls() const { return mScroller != nullptr; }

    /// Whether the whole of that line stands in the message's view.
    bool shows(std::size_t line) const {
        if (!mScroller)
            return true;
        const double height = mText->textSize().height / mText->numLines();
        const double top = mText->localToGlobal({0, static_cast<double>(line) * height}).y;
        const double bottom = mText->localToGlobal({0, static_cast<double>(line + 1) * height}).y;
        const Rect view = mScroller->boundsIn(nullptr);
        return top >= view.y - PIXEL && bottom <= view.bottom() + PIXEL;
    }

    /// The lines that show, by their numbers.
    std::vector<std::size_t> shownLines() const {
        std::vector<std::size_t> shown;
        for (std::size_t line = 0; line < lines().size(); ++line)
            if (shows(line))
                shown.push_back(line);
        return shown;
    }

    /// The lines that end inside a word, rather than at a space or a line feed.
    std::vector<std::string> cutInsideAWord() const {
        const std::vector<std::string> all = lines();
        std::vector<std::string> cut;
        std::size_t end = 0;
        for (std::size_t line = 0; line + 1 < all.size(); ++line) {
            // Here end follows the lines through the full text. With "/ab/cd ef" broken into /ab/,
            // cd and ef, it is 4 after the first line, where c stands, so that line was cut; after
            // the second it is 6, on the space, which is stepped over because no line holds it. An
            // empty line adds nothing and steps over its own line feed. The last line is left out,
            // as nothing follows it.
            end += all[line].size();
            if (text()[end] == ' ' || text()[end] == '\n')
                ++end;
            else
                cut.push_back(all[line]);
        }
        return cut;
    }

    /// The number of the first line that begins a path: what comes before it is the message's own.
    std::size_t firstPathLine() const {
        const std::vector<std::string> all = lines();
        for (std::size_t line = 0; line < all.size(); ++line)
            if (all[line].starts_with('/'))
                return line;
        // Without a path the result is one past the last line, so callers must test it before
        // using it as an index.
        return all.size();
    }

    /// The number of the line where the advice on what to do begins.
    std::size_t adviceLine() const {
        const std::vector<std::string> all = lines();
        // Without advice this too yields the number of lines, so the test's comparison with
        // firstPathLine fails instead of passing by chance.
        return std::ranges::find_if(all,
                                    [](const std::string& line) { return line.find(ADVICE) != std::string::npos; }) -
               all.begin();
    }

private:
    static constexpr double PIXEL = 0.5;
    /// How every failure's advice begins.
    static constexpr std::string_view ADVICE = "Please";

    const TextSprite* mText = nullptr;
    const ScrollContainer* mScroller = nullptr;
};

TEST(StorageNotices, EachTellsWhatToDoBeforeItsPathsBreaksThemBetweenNamesAndScrollsByKeyAndDrag) {
    const std::map<std::string, Bytes> played = playedProfile();
    // These disks are built only to ask for the paths at which the obstacles must stand.
    const std::string save = FaultyDisk(DEEP_FOLDER).pathOf(SAVE).string();
    const std::string backup = FaultyDisk(DEEP_FOLDER).pathOf(BACKUP).string();
    const struct {
        const char* disk;
        std::map<std::string, Bytes> files;
        // The errno value with which the disk refuses a write; 0 marks the case where saving
        // works.
        int failure;
        std::set<std::string> readOnly;
        std::map<fs::path, Storage::PathFacts> standing;
    } CASES[] = {
        {"full, with a damaged profile", {{SAVE, {1, 2, 3}}, {BACKUP, {4, 5}}}, ENOSPC, {}, {}},
        {"holding read-only files", played, EACCES, {SAVE, BACKUP}, {}},
        {"read-only above a first start's folder",
         {},
         EACCES,
         {},
         {{DEEP_FOLDER, {}}, {DEEP_FOLDER.parent_path(), {.exists = true, .isFolder = true}}}},
        {"with a file for its folder", {}, ENOTDIR, {}, {{DEEP_FOLDER, STANDING_FILE}}},
        {"with a folder for its backup", played, EISDIR, {}, {{backup, STANDING_FOLDER}}},
        {"with folders for both its files", {}, EISDIR, {}, {{backup, STANDING_FOLDER}, {save, STANDING_FOLDER}}},
        {"that saves, with a damaged profile", {{SAVE, {1, 2, 3}}, {BACKUP, {4, 5}}}, 0, {}, {}},
    };
    for (const Edition edition : {Edition::Desktop, Edition::Touch}) {
        for (const Size screen : SCREENS) {
            int scrolling = 0;
            for (const auto& [state, files, failure, readOnly, standing] : CASES) {
                const auto disk = std::make_shared<FaultyDisk>(DEEP_FOLDER);
                disk->files = files;
                // Files marked read-only are refused on their own account, so the room is left as
                // it is. In the other failing cases no bytes are left, so that writes fail with
                // the chosen errno.
                if (failure != 0 && readOnly.empty())
                    disk->bytesLeft = 0;
                disk->failure = failure;
                disk->readOnly = readOnly;
                disk->standing = standing;
                // The faults must be in place before this line, because the launch itself reads
                // and saves the profile.
                GameDriver game(onScreen(edition, screen, disk));
                game.advance(1);
                const std::string where = fmt::format("{} {}", state, nameOf(edition, screen));
                const Reading message(game);
                ASSERT_TRUE(message.exists()) << where;
                const std::vector<std::string> lines = message.lines();

                ASSERT_LT(message.firstPathLine(), lines.size()) << where << ": no path is named";
                // The message's own words come first and must be readable without scrolling; only
                // what follows the start of a path may lie outside the view.
                for (std::size_t line = 0; line < message.firstPathLine(); ++line)
                    EXPECT_TRUE(message.shows(line)) << where << ": \"" << lines[line] << "\" needs scrolling";
                if (failure != 0)
                    EXPECT_LT(message.adviceLine(), message.firstPathLine()) << where << ": the advice follows a path";
                const std::vector<std::string> cut = message.cutInsideAWord();
                // Keeps the next loop from passing on nothing: paths that fit on one line would
                // leave no cut to check. Each cut must come right after a slash, so that no folder
                // or file name is split.
                EXPECT_FALSE(cut.empty()) << where << ": no path is long enough to wrap";
                for (const std::string& line : cut)
                    EXPECT_TRUE(line.ends_with('/')) << where << ": a name is cut at \"" << line << "\"";

                // A message that fits has nothing to scroll. The counter makes sure that at least
                // one case for each edition and screen gets past this point.
                if (!message.scrolls())
                    continue;
                ++scrolling;
                const auto shown = [&] { return Reading(game).shownLines(); };
                const std::vector<std::size_t> first = shown();
                ASSERT_FALSE(first.empty()) << where;
                if (edition == Edition::Desktop) {
                    // Ten presses are the limit, so a key that does nothing ends in a failed check
                    // instead of an endless loop. The half second after each press gives the
                    // scrolling time to come to rest, since the shown lines are worked out from
                    // positions.
                    for (int press = 0; press < 10 && !Reading(game).shows(lines.size() - 1); ++press) {
                        game.pressKey(KeyCode::PAGE_DOWN);
                        game.advance(0.5);
                    }
                    EXPECT_TRUE(Reading(game).shows(lines.size() - 1)) << where << ": Page Down stops short";
                    for (int press = 0; press < 10 && !Reading(game).shows(0); ++press) {
                        game.pressKey(KeyCode::PAGE_UP);
                        game.advance(0.5);
                    }
                    EXPECT_EQ(shown(), first) << where << ": Page Up stops short";
                    game.pressKey(KeyCode::DOWN);
                    game.advance(0.5);
                    EXPECT_EQ(shown().front(), 1u) << where << ": Down scrolls otherwise than by a line";
                    game.pressKey(KeyCode::UP);
                    game.advance(0.5);
                    EXPECT_EQ(shown(), first) << where;
                } else {
                    const Point middle = game.centerOf(game.popup());
                    for (int drag = 0; drag < 10 && !Reading(game).shows(lines.size() - 1); ++drag) {
                        // Moving up by 60 pulls the text along and brings later lines into view.
                        // The second that follows lets the movement run out.
                        game.drag(middle, {middle.x, middle.y - 60});
                        game.advance(1);
                    }
                    EXPECT_TRUE(Reading(game).shows(lines.size() - 1)) << where << ": a drag stops short";
                }
                // Neither the keys nor a drag across the popup may count as an answer that
                // dismisses it.
                EXPECT_TRUE(game.popup()) << where << ": scrolling closed the message";
            }
            EXPECT_GT(scrolling, 0) << nameOf(edition, screen) << ": no message scrolls";
        }
    }
}

TEST(StorageNotices, AFirstSaveCutShortLeavesNothingToBeTakenForADamagedOne) {
    const struct {
        const char* disk;
        // With 0 nothing can be written; with 100 a write can begin and break off, which could
        // leave part of a file behind.
        std::size_t bytesLeft;
    } CASES[] = {{"full", 0}, {"all but full", 100}};
    for (const Size screen : SCREENS) {
        for (const auto& [state, bytesLeft] : CASES) {
            const auto disk = std::make_shared<FaultyDisk>();
            disk->bytesLeft = bytesLeft;
            {
                // The inner block ends this game before the disk is looked at, so whatever its
                // teardown does to the files counts too.
                GameDriver game(onScreen(Edition::Desktop, screen, disk));
                ASSERT_TRUE(PopupManager::getInstance().isShowingFatalMessage()) << state;
            }
            EXPECT_TRUE(disk->files.empty())
                << "a first start on a " << state << " disk left " << testing::PrintToString(disk->files);

            // The same disk now has room. A leftover of the first start would be taken by this one
            // for a damaged profile and raise a popup, so none may show.
            disk->bytesLeft = std::numeric_limits<std::size_t>::max();
            GameDriver game(onScreen(Edition::Desktop, screen, disk));
            game.advance(1);
            EXPECT_FALSE(game.popup()) << "once the " << state << " disk has room "
                                       << testing::PrintToString(game.showingTexts());
        }
    }
}

TEST(StorageNotices, ADamagedProfileIsToldInWordsThatCountItsCopiesAndNoSaveIsNotTold) {
    const std::string saveCopy = SAVE + ".damaged", backupCopy = BACKUP + ".damaged";
    const struct {
        const char* state;
        std::map<std::string, Bytes> files;
        // The copies to expect, in the order in which the disk lists its files, because the
        // vectors are compared in order.
        std::vector<std::string> kept;
        // Null where nothing is to be told. An empty backup on its own counts as no profile, but
        // beside a damaged file it is kept and counted, which calls for the text in the plural.
        const char* token;
    } CASES[] = {
        // As a first start on a full disk left it before such a start cleared up after itself.
        {"an empty backup alone", {{BACKUP, {}}}, {}, nullptr},
        {"a damaged backup alone", {{BACKUP, {4, 5}}}, {backupCopy}, "save_damaged_copy_kept_aside"},
        {"a damaged file alone", {{SAVE, {1, 2, 3}}}, {saveCopy}, "save_damaged_copy_kept_aside"},
        {"a damaged file with an empty backup",
         {{SAVE, {1, 2, 3}}, {BACKUP, {}}},
         {saveCopy, backupCopy},
         "save_damaged_copies_kept_aside"},
    };
    for (const Edition edition : {Edition::Desktop, Edition::Touch}) {
        for (const Size screen : SCREENS) {
            for (const auto& [state, files, kept, token] : CASES) {
                const auto disk = std::make_shared<FaultyDisk>();
                disk->files = files;
                GameDriver game(onScreen(edition, screen, disk));
                game.advance(1);
                const std::string where = fmt::format("{} {}", state, nameOf(edition, screen));

                std::string names;
                for (const std::string& copy : kept)
                    names += (names.empty() ? "" : "\n") + copy;
                if (token)
                    EXPECT_TRUE(game.showsText(
                        Localize(token, {{"[folder]", disk->pathOf("").parent_path().string()}, {"[files]", names}})))
                        << where << " told " << testing::PrintToString(game.showingTexts());
                else
                    EXPECT_FALSE(game.popup()) << where << " told " << testing::PrintToString(game.showingTexts());
                std::vector<std::string> copies;
                for (const auto& [name, bytes] : disk->files)
                    if (name != SAVE && name != BACKUP)
                        copies.push_back(name);
                EXPECT_EQ(copies, kept) << where;
                // Both entries must exist, as at throws otherwise, and equal contents mean that
                // file and backup got the same new profile.
                EXPECT_EQ(disk->files.at(SAVE), disk->files.at(BACKUP)) << where << ": the new profile is not saved";
            }
        }
    }
}

TEST(StorageNotices, ALaterFailedSaveClaimsEarlierProgressOnlyWhereTheDiskStillHoldsIt) {
    // Only lends its paths; the disks below are built the same way and so have the same folder.
    const FaultyDisk paths;
    const fs::path folder = paths.pathOf("").parent_path();
    const struct {
        const char* change;
        int failure;
        std::map<fs::path, Storage::PathFacts> standing;
        const char* token;
        // A placeholder in the token's text and what replaces it. The first is null where the text
        // needs none, and [none] is then passed in its stead.
        std::pair<const char*, std::string> mend;
        // True where the old file can still be reached: on a full disk, or with a folder in the
        // backup's place. With a file in place of the folder or of the one above, nothing below it
        // can be read, so no claim may be made.
        bool claimsEarlierProgress;
    } CASES[] = {
        {"fills up", ENOSPC, {}, "release_build_error_message_low_memory", {}, true},
        {"has a file put in place of its folder",
         ENOTDIR,
         {{folder, STANDING_FILE}},
         "release_build_error_message_blocked",
         {"[file]", folder.string()},
         false},
        {"has a file put in place of the folder above",
         ENOTDIR,
         {{folder, {}}, {folder.parent_path(), STANDING_FILE}},
         "release_build_error_message_blocked",
         {"[file]", folder.parent_path().string()},
         false},
        {"has a folder put in place of the backup",
         EISDIR,
         {{paths.pathOf(BACKUP), STANDING_FOLDER}},
         "release_build_error_message_folder_in_the_way",
         {"[folder]", paths.pathOf(BACKUP).string()},
         true},
    };
    for (const Size screen : SCREENS) {
        for (const auto& [change, failure, standing, token, mend, claimsEarlierProgress] : CASES) {
            const auto disk = std::make_shared<FaultyDisk>();
            GameDriver game(onScreen(Edition::Desktop, screen, disk));
            // The start has to go well first, so that there is earlier progress to speak of. The
            // fault is set only afterwards and hits the save below.
            ASSERT_FALSE(game.popup()) << change;
            disk->bytesLeft = 0;
            disk->failure = failure;
            disk->standing = standing;

            profile().saveGame();
            game.advance(1);

            // The trailing space parts this sentence from the next one; without a claim both drop
            // out together.
            const std::string earlier = claimsEarlierProgress ? Localize("save_earlier_progress_safe") + " " : "";
            const std::string told = Localize(
                token, {{mend.first ? mend.first : "[none]", mend.second}, {"[earlier]", earlier}, {"[kept]", ""}});
            EXPECT_TRUE(game.showsText(told)) << "a disk that " << change << " " << nameOf(Edition::Desktop, screen)
                                              << " told " << testing::PrintToString(game.showingTexts());
        }
    }
}

TEST(StorageNotices, AFolderWhereASaveShouldBeIsNamedAndLeftStanding) {
    const struct {
        const char* disk;
        bool played;
        std::vector<std::string> folders;
        const char* token;
        const char* marker;
        bool claimsEarlierProgress;
    } CASES[] = {
        {"a folder for the backup beside a played file",
         true,
         {BACKUP},
         "release_build_error_message_folder_in_the_way",
         "[folder]",
         true},
        {"a folder for the file beside a played backup",
         true,
         {SAVE},
         "release_build_error_message_folder_in_the_way",
         "[folder]",
         true},
        {"folders for both files at a first start",
         false,
         {BACKUP, SAVE},
         "release_build_error_message_folders_in_the_way",
         "[folders]",
         false},
    };
    for (const Size screen : SCREENS) {
        for (const auto& [state, played, folders, token, marker, claimsEarlierProgress] : CASES) {
            // Declared first and so destroyed last, after the disk and the games that use it.
            const TemporaryDirectory temporary;
            const fs::path folder = temporary.path() / "runevale";
            const auto disk = std::make_shared<Storage>(folder);
            if (played) {
                // Lives only in this block, so its whole run, teardown included, is over before
                // one of its files is replaced.
                const GameDriver first(onScreen(Edition::Desktop, screen, disk));
            }
            std::string named;
            for (const std::string& name : folders) {
                // Removing a file that is not there is no error, which covers the first start, and
                // create_directories also makes the parent folder that is still missing then.
                fs::remove(disk->pathOf(name));
                fs::create_directories(disk->pathOf(name));
                // A blank line parts the paths, and their order in the table has to be the order
                // in which the message names them.
                named += (named.empty() ? "" : "\n\n") + disk->pathOf(name).string();
            }

            GameDriver game(onScreen(Edition::Desktop, screen, disk));
            game.advance(1);

            const std::string where = fmt::format("{} {}", state, nameOf(Edition::Desktop, screen));
            const std::string earlier = claimsEarlierProgress ? Localize("save_earlier_progress_safe") + " " : "";
            EXPECT_TRUE(game.showsText(Localize(token, {{marker, named}, {"[earlier]", earlier}, {"[kept]", ""}})))
                << where << " told " << testing::PrintToString(game.showingTexts());
            for (const std::string& name : folders)
                EXPECT_TRUE(fs::is_directory(disk->pathOf(name))) << where << ": " << name << " was moved";
            // A folder in the way is not a damaged profile, so nothing may be set aside because of
            // it, neither the folder nor the readable file beside it.
            for (const fs::directory_entry& entry : fs::directory_iterator(folder))
                EXPECT_FALSE(entry.path().string().ends_with(".damaged")) << where << ": " << entry.path();
        }
    }
}

} // namespace
} // namespace runevale
