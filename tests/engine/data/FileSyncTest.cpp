// Whether a file and its folders would outlive a power cut cannot be seen without one; what the engine asks the system
// to sync can. This program's own fsync stands in front of the system's and notes what each call syncs.

#include "engine/data/Files.h"
#include "tests/support/engine/TemporaryDirectory.h"

#include <dlfcn.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

namespace {

namespace fs = std::filesystem;

/// Where a test notes what is synced, while it wants to know.
std::vector<fs::path>* sSynced = nullptr;

} // namespace

extern "C" int fsync(int descriptor) {
    using Fsync = int (*)(int);
    static const auto system = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
    if (sSynced) {
        std::error_code problem;
        sSynced->push_back(fs::read_symlink(fmt::format("/proc/self/fd/{}", descriptor), problem));
    }
    return system(descriptor);
}

namespace engine {
namespace {

using testing::ElementsAre;

/// Notes what is synced while it lives.
class SyncLog {
public:
    SyncLog() { sSynced = &mSynced; }
    SyncLog(const SyncLog&) = delete;
    SyncLog& operator=(const SyncLog&) = delete;
    ~SyncLog() { sSynced = nullptr; }

    const std::vector<fs::path>& synced() const { return mSynced; }

private:
    std::vector<fs::path> mSynced;
};

TEST(Files, AFolderMadeForADurableWriteIsSyncedIntoItsParentAsTheFileIsIntoTheFolder) {
    const TemporaryDirectory temporary;
    const fs::path folder = fs::canonical(temporary.path());
    {
        const SyncLog log;
        writeFileDurably(folder / "data/runevale/save", asBytes("first"));
        // Each new folder in its parent, the file, and the file in its folder.
        EXPECT_THAT(log.synced(),
                    ElementsAre(folder, folder / "data", folder / "data/runevale/save", folder / "data/runevale"));
    }
    {
        const SyncLog log;
        writeFileDurably(folder / "data/runevale/save", asBytes("second"));
        EXPECT_THAT(log.synced(), ElementsAre(folder / "data/runevale/save")) << "nothing new to sync a folder for";
    }
    {
        const SyncLog log;
        replaceFile(folder / "settings/runevale/settings", asBytes("first"));
        ASSERT_EQ(log.synced().size(), 4);
        EXPECT_EQ(log.synced()[0], folder);
        EXPECT_EQ(log.synced()[1], folder / "settings");
        EXPECT_EQ(log.synced()[3], folder / "settings/runevale");
    }
    {
        const SyncLog log;
        writeFile(folder / "cache/picture", asBytes("not durable"));
        EXPECT_THAT(log.synced(), testing::IsEmpty());
    }
}

TEST(Files, AFolderThatCannotBeMadeIsNamedWithItsReasonAsTheFilesOpening) {
    const TemporaryDirectory folder;
    writeFile(folder.path() / "taken", asBytes("a file where a folder would go"));
    try {
        writeFileDurably(folder.path() / "taken/runevale/save", asBytes("x"));
        ADD_FAILURE() << "no failure";
    } catch (const FileOpenError& error) {
        EXPECT_EQ(error.id(), ENOTDIR);
        EXPECT_THAT(error.what(), testing::HasSubstr("taken/runevale/save"));
    }
}

} // namespace
} // namespace engine
