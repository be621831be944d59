/*
 * Checks how the player's profile survives on an in-memory disk when writes are cut short, files
 * are damaged or a save comes from a newer game. Each test starts with one good save, made by the
 * SaveStorage constructor, then alters the disk's files or its byte limit, loads the profile again
 * and reads the gems to see which copy was used. restart() lifts the byte limit and empties the
 * write log, so a limit must be set after it. Tests that need a limit during the load itself
 * create the PlayerDataManager by hand.
 */
#include "engine/data/AmfWriter.h"
#include "engine/data/FieldTable.h"
#include "tests/src/ProfileFixture.h"

namespace runevale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Both values must encode to the same length, because the cut test measures a save with NEW_GEMS
// by the size of one with OLD_GEMS.
constexpr int OLD_GEMS = 111;
constexpr int NEW_GEMS = 112;

class SaveStorage : public ProfileFixture {
protected:
    SaveStorage() {
        slot().Gems = OLD_GEMS;
        profile().saveGame();
        whole = disk->files.at(SAVE_FILE);
    }

    // The exact bytes of the save file with OLD_GEMS. Tests restore files from it, compare against
    // it and use its size to place cuts.
    Bytes whole;
};

TEST_F(SaveStorage, WritesOneAnonymousObjectToTheBackupFirst) {
    // The log is emptied before the profile loads, so the two writes expected below come from the
    // load itself and not from the constructor's save.
    restart();

    EXPECT_THAT(disk->writes, ElementsAre(BACKUP_FILE, SAVE_FILE));
    EXPECT_EQ(disk->files.at(BACKUP_FILE), whole);
    const std::string text(whole.begin(), whole.end());
    // In AMF3 a string's length is stored as twice the length plus one, so the nine letters of
    // GameSaves give 9 * 2 + 1 = 19, or 0x13.
    EXPECT_THAT(text, testing::StartsWith("\x0A\x0B\x01\x13GameSaves\x0C"));
    EXPECT_EQ(whole.back(), 0x01);
}

TEST_F(SaveStorage, AWriteCutAnywhereLeavesTheOldOrTheNewProfile) {
    const std::size_t size = whole.size();
    // One save writes the backup and then the file, 2 * size bytes in all. These cuts sit on the
    // edges: the first byte, the end of the backup, the start of the file and its last byte. The
    // loop adds evenly spaced ones.
    std::vector<std::size_t> cuts = {1, size - 1, size, size + 1, 2 * size - 1};
    for (std::size_t cut = 0; cut < 2 * size; cut += 101)
        cuts.push_back(cut);

    for (const std::size_t cut : cuts) {
        // The previous round may have left a file cut short, so both are put back before the next
        // cut.
        disk->files = {{SAVE_FILE, whole}, {BACKUP_FILE, whole}};
        restart();
        slot().Gems = NEW_GEMS;
        disk->bytesLeft = cut;
        profile().saveGame();
        ASSERT_TRUE(Globals::SavesDisabledDueToLowMemory);

        restart();
        // Below size the backup is incomplete and the file has not been reached, so the old gems
        // return. At exactly size the backup is complete and the file has received nothing, yet
        // the new gems must already be found.
        ASSERT_EQ(slot().Gems, cut < size ? OLD_GEMS : NEW_GEMS) << "cut at " << cut;
    }
}

TEST_F(SaveStorage, AFailedWriteStopsAllLaterOnes) {
    disk->bytesLeft = 0;
    profile().saveGame();
    // There is room again, so an empty log can only mean that the earlier failure was remembered.
    // The log is cleared next because the disk also records writes that fail.
    disk->bytesLeft = 10 * whole.size();
    disk->writes.clear();

    profile().saveGame();

    EXPECT_THAT(disk->writes, IsEmpty());
    EXPECT_EQ(disk->files.at(SAVE_FILE), whole);
}

TEST_F(SaveStorage, TheOnlyGoodCopyIsNotTouchedWhenTheFileCannotBeRestored) {
    disk->files.at(SAVE_FILE).clear();
    // Ten bytes cannot hold even the header of a save, so rewriting the emptied file fails while
    // the backup is the last good copy.
    disk->bytesLeft = 10;

    Globals::PlayerData = std::make_unique<PlayerDataManager>();
    profile().initialize();

    EXPECT_EQ(slot().Gems, OLD_GEMS);
    EXPECT_EQ(disk->files.at(BACKUP_FILE), whole);
}

TEST_F(SaveStorage, EitherFileMayBeDamagedInAnyWay) {
    // Returns a copy with the bytes from `from` up to, but not including, `to` set to zero. The
    // "zero sector" case reaches half + 512, so a save must be at least 1023 bytes long.
    const auto zeroed = [this](std::size_t from, std::size_t to) {
        Bytes bytes = whole;
        std::fill(bytes.begin() + from, bytes.begin() + to, 0);
        return bytes;
    };
    // Achievement 99 has no definition in the fixture, whose one achievement is 4. The gems are
    // set to 0 so that loading this save by mistake would show up as a wrong amount.
    SavePayload strayId = snapshot();
    strayId.Slots[0]->Gems = 0;
    strayId.Slots[0]->AchievementData[99].init(99, false);
    const std::size_t half = whole.size() / 2;
    const std::map<std::string, std::optional<Bytes>> damages = {
        {"missing", std::nullopt},
        {"empty", Bytes()},
        {"truncated", Bytes(whole.begin(), whole.end() - 3)},
        {"zero-filled", zeroed(0, whole.size())},
        {"zero tail", zeroed(half, whole.size())},
        {"zero sector", zeroed(half, half + 512)},
        {"no payload", writeAmf(AmfObject{})},
        {"no account", fileHolding(writeAmf({}))},
        {"no slots", fileHolding(writeAmf(toAmf(strayId.Account)))},
        {"id without a record", fileHolding(strayId.encode())},
    };

    for (const std::string& victim : {SAVE_FILE, BACKUP_FILE}) {
        for (const auto& [name, contents] : damages) {
            SCOPED_TRACE(victim + " " + name);
            disk->files.erase(victim);
            if (contents)
                disk->files[victim] = *contents;

            restart();

            ASSERT_EQ(slot().Gems, OLD_GEMS);
            // The damaged file must have been rewritten from the other one. The next round relies
            // on this, since it damages one file and takes the other to be good.
            ASSERT_EQ(disk->files.at(victim), whole);
        }
    }
}

TEST_F(SaveStorage, OnlyTwoBadFilesGiveAFreshProfileAndTheDamagedOnesAreKeptAsideFirst) {
    const Bytes damaged = fileHolding({0, 0, 0});
    const Bytes keptBefore = {1, 2, 3};
    const std::string saveCopy = SAVE_FILE + ".damaged", backupCopy = BACKUP_FILE + ".damaged";
    using Files = std::map<std::string, Bytes>;
    // `before` is the complete disk at the start, and `kept` is what must remain besides the save
    // and its backup. In the last case the .damaged names are taken, so the new copies get the
    // suffix -2 and the old ones stay unchanged.
    const struct {
        const char* state;
        Files before;
        Files kept;
    } CASES[] = {
        {"both damaged", {{SAVE_FILE, damaged}, {BACKUP_FILE, damaged}}, {{saveCopy, damaged}, {backupCopy, damaged}}},
        {"the file damaged, no backup", {{SAVE_FILE, damaged}}, {{saveCopy, damaged}}},
        {"the backup damaged, no file", {{BACKUP_FILE, damaged}}, {{backupCopy, damaged}}},
        {"both damaged again",
         {{SAVE_FILE, damaged}, {BACKUP_FILE, damaged}, {saveCopy, keptBefore}, {backupCopy, keptBefore}},
         {{saveCopy, keptBefore}, {saveCopy + "-2", damaged}, {backupCopy, keptBefore}, {backupCopy + "-2", damaged}}},
    };
    for (const auto& [state, before, kept] : CASES) {
        SCOPED_TRACE(state);
        disk->files = before;

        restart();

        EXPECT_EQ(slot().Gems, 0);
        EXPECT_THAT(disk->writes, ElementsAre(BACKUP_FILE, SAVE_FILE));
        Files copies = disk->files;
        copies.erase(SAVE_FILE);
        copies.erase(BACKUP_FILE);
        EXPECT_EQ(copies, kept);
        restart();
        // The first restart left two good files, so a second one must set nothing aside. The last
        // case, for example, stays at 4 + 2 = 6 files.
        EXPECT_EQ(disk->files.size(), kept.size() + 2) << "kept aside again";
    }
}

TEST_F(SaveStorage, ADamagedFileThatCannotBeKeptAsideIsNotWrittenOver) {
    store({0, 0, 0});
    const std::map<std::string, Bytes> before = disk->files;
    disk->bytesLeft = 0;
    // With the default ENOSPC a rename would still succeed on a full disk. EACCES makes the disk
    // refuse renames as well as writes.
    disk->failure = EACCES;
    disk->writes.clear();

    Globals::PlayerData = std::make_unique<PlayerDataManager>();
    profile().initialize();
    profile().saveGame();

    EXPECT_TRUE(Globals::SavesDisabledDueToLowMemory);
    EXPECT_THAT(disk->writes, IsEmpty());
    EXPECT_EQ(disk->files, before);
}

TEST_F(SaveStorage, AProfileThatDisagreesWithTheGameDataIsNeverReplaced) {
    data().mAchievementDefs.clear();

    // The constructor's save is still in the log until restart() clears it, so the empty log below
    // also shows that the error came from loading the profile and not from preparing the game
    // data.
    EXPECT_THROW(restartWithNewData(), Error);

    EXPECT_THAT(disk->writes, IsEmpty());
}

TEST_F(SaveStorage, ANewerSaveIsLeftByteForByte) {
    // A payload is the account followed by the slots. Here the account has a higher version and an
    // array for MusicVolume, and a plain string stands where the slots belong, so the version has
    // to be recognised without decoding the rest.
    AmfValue account = toAmf(snapshot().Account);
    account.object()->set("SaveFileVersion", 13);
    account.object()->set("PremiumStoreUnlocked", true);
    account.object()->set("MusicVolume", AmfArray{});
    Bytes payload = writeAmf(account);
    appendAmf(payload, "slots of a kind we have never seen");
    store(payload);

    restart();
    profile().saveGame();
    profile().resetSaveData(1);

    EXPECT_TRUE(profile().SaveDataNewerThanGameSaveVersion);
    EXPECT_EQ(profile().gameSaveVersion(), 13);
    EXPECT_THAT(disk->writes, IsEmpty());
}

} // namespace
} // namespace runevale
