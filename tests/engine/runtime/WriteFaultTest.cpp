/*
 * Checks that a failed write is turned into a cause and the paths the player has to deal with, and
 * that a rename refuses a taken name. WriteFault::find gets a storage, the name whose write
 * failed, the error number and further names to look at. The first test feeds it facts from a map,
 * so the verdict rests on the table alone; the second lets a real Storage fail and hands over the
 * id of the caught Error. The last test uses Storage by itself in a temporary folder.
 */
#include "engine/runtime/WriteFault.h"
#include "engine/data/Error.h"
#include "engine/data/Files.h"
#include "engine/runtime/Storage.h"
#include "tests/support/engine/TemporaryDirectory.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <functional>

namespace engine {
namespace {

namespace fs = std::filesystem;
using Cause = WriteFault::Cause;

/// What the system refuses to a user cannot be refused to the root, so the disk's answers are made up; where they come
/// from the disk itself, the tests below use the real one.
class MadeUpFolders : public Storage {
public:
    // The path serves as a key here: the cases build the same home/player/runevale and its
    // parents, and a lookup in facts succeeds only on an equal path.
    MadeUpFolders() : Storage("home/player/runevale") {}

    // A path that a case leaves out gets a default PathFacts, which stands for nothing being
    // there. So a case lists only what exists.
    PathFacts factsOf(const fs::path& path) const override {
        const auto found = facts.find(path);
        return found == facts.end() ? PathFacts{} : found->second;
    }

    std::map<fs::path, PathFacts> facts;
};

constexpr Storage::PathFacts WRITABLE_FOLDER{.exists = true, .isFolder = true, .writable = true};
constexpr Storage::PathFacts LOCKED_FOLDER{.exists = true, .isFolder = true, .writable = false};
constexpr Storage::PathFacts WRITABLE_FILE{.exists = true, .isFolder = false, .writable = true};
constexpr Storage::PathFacts LOCKED_FILE{.exists = true, .isFolder = false, .writable = false};

TEST(WriteFault, NamesWhatThePlayerHasToMend) {
    const fs::path home = "home", player = "home/player", folder = "home/player/runevale";
    const fs::path save = folder / "save", backup = folder / "save_bak";
    // Where several things are wrong, the expected fault fixes which one wins: on the read-only
    // mount the locked folder is named and the locked files are not, and a folder in a file's
    // place wins over its being read-only. With two missing folders, the search has to climb from
    // home/player/runevale past home/player to home, the nearest one that exists.
    const struct {
        const char* disk;
        std::map<fs::path, Storage::PathFacts> facts;
        int failure;
        WriteFault fault;
    } CASES[] = {
        {"full", {{player, WRITABLE_FOLDER}, {folder, WRITABLE_FOLDER}}, ENOSPC, {Cause::NoSpace, {}}},
        {"over its quota", {{folder, WRITABLE_FOLDER}}, EDQUOT, {Cause::NoSpace, {}}},
        {"the data folder's parent read-only",
         {{home, WRITABLE_FOLDER}, {player, LOCKED_FOLDER}},
         EACCES,
         {Cause::ReadOnlyFolder, {player}}},
        {"two missing folders under a read-only one", {{home, LOCKED_FOLDER}}, EACCES, {Cause::ReadOnlyFolder, {home}}},
        {"the data folder read-only",
         {{player, WRITABLE_FOLDER}, {folder, LOCKED_FOLDER}},
         EPERM,
         {Cause::ReadOnlyFolder, {folder}}},
        {"mounted read-only, with read-only files",
         {{folder, LOCKED_FOLDER}, {save, LOCKED_FILE}, {backup, LOCKED_FILE}},
         EROFS,
         {Cause::ReadOnlyFolder, {folder}}},
        {"both files read-only",
         {{folder, WRITABLE_FOLDER}, {save, LOCKED_FILE}, {backup, LOCKED_FILE}},
         EACCES,
         {Cause::ReadOnlyFiles, {backup, save}}},
        {"only the backup read-only",
         {{folder, WRITABLE_FOLDER}, {save, WRITABLE_FILE}, {backup, LOCKED_FILE}},
         EACCES,
         {Cause::ReadOnlyFiles, {backup}}},
        {"a file for the data folder",
         {{player, WRITABLE_FOLDER}, {folder, WRITABLE_FILE}},
         ENOTDIR,
         {Cause::FileInTheWay, {folder}}},
        {"a file for a folder above it",
         {{home, WRITABLE_FOLDER}, {player, LOCKED_FILE}},
         ENOTDIR,
         {Cause::FileInTheWay, {player}}},
        {"with a folder for the backup",
         {{folder, WRITABLE_FOLDER}, {save, WRITABLE_FILE}, {backup, WRITABLE_FOLDER}},
         EISDIR,
         {Cause::FolderInTheWay, {backup}}},
        {"with folders for both files, read-only ones",
         {{folder, WRITABLE_FOLDER}, {save, LOCKED_FOLDER}, {backup, LOCKED_FOLDER}},
         EACCES,
         {Cause::FolderInTheWay, {backup, save}}},
        {"failing", {{folder, WRITABLE_FOLDER}}, EIO, {Cause::Other, {}}},
        {"refusing, with nothing at all standing", {}, EACCES, {Cause::Other, {}}},
    };
    for (const auto& [disk, facts, failure, fault] : CASES) {
        MadeUpFolders storage;
        storage.facts = facts;
        // The backup is the name that failed in each case, yet both names are passed, so that a
        // locked or blocked save is reported beside it.
        EXPECT_EQ(WriteFault::find(storage, "save_bak", failure, {"save", "save_bak"}), fault) << disk;
    }
}

TEST(WriteFault, FindsWhatStandsInTheWayOnTheRealDisk) {
    const TemporaryDirectory temporary;
    const fs::path share = temporary.path() / "share", folder = share / "runevale";
    const struct {
        const char* disk;
        std::function<void()> make;
        WriteFault fault;
    } CASES[] = {
        {"a file for the folder", [&] { writeFile(share, asBytes("notes")); }, {Cause::FileInTheWay, {share}}},
        {"a folder for the file",
         [&] { fs::create_directories(folder / "save"); },
         {Cause::FolderInTheWay, {folder / "save"}}},
    };
    for (const auto& [disk, make, fault] : CASES) {
        // The first case leaves share as a plain file, on which create_directories in the second
        // would fail, so the path is cleared before each setup.
        fs::remove_all(share);
        make();
        Storage storage(folder);
        try {
            storage.write("save", asBytes("x"));
            // Without this, a write that succeeds would skip the catch block and the case would
            // pass unchecked.
            ADD_FAILURE() << disk << ": the write went through";
        } catch (const Error& error) {
            // No further names are passed here, so the blocked path must be found from the failed
            // name alone.
            EXPECT_EQ(WriteFault::find(storage, "save", error.id(), {}), fault) << disk;
        }
    }
}

TEST(Storage, RenamesToANewNameOnlyAndLeavesBothFilesWhereItIsTaken) {
    const TemporaryDirectory temporary;
    Storage storage(temporary.path());
    storage.write("save", asBytes("damaged"));
    storage.write("save.damaged", asBytes("kept before"));

    // A plain POSIX rename would silently replace the target. Besides the throw, both contents are
    // therefore read back: the refused call must have moved nothing.
    EXPECT_THROW(storage.renameToNewName("save", "save.damaged"), Error);
    EXPECT_EQ(asText(storage.read("save")), "damaged");
    EXPECT_EQ(asText(storage.read("save.damaged")), "kept before");

    storage.renameToNewName("save", "save.damaged-2");
    EXPECT_FALSE(storage.exists("save"));
    EXPECT_EQ(asText(storage.read("save.damaged-2")), "damaged");
}

} // namespace
} // namespace engine
