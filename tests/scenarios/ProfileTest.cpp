/*
 * Runs the game against good, full, read-only and damaged storage and checks what happens to the
 * profile and what the player is told. Tests reach the running game through profile(), runtime()
 * and PopupManager, and prove what was stored by restarting or by reading the storage directly. A
 * FaultyDisk is put in either through the driver's configure hook, when the first load and save
 * should meet the fault, or afterwards, when only later saves should. After an uncaught error, or
 * with a save from a newer version, the stored file must stay as it was.
 */
#include "GlobalAccess.h"
#include "Localize.h"
#include "MySharedObject.h"
#include "engine/data/AmfWriter.h"
#include "engine/data/Error.h"
#include "engine/runtime/KeyCode.h"
#include "framework/DefDataManager.h"
#include "framework/ui/PopupManager.h"
#include "game/KeyBinding.h"
#include "game/data/SaveAudit.h"
#include "game/data/SavePayload.h"
#include "tests/src/ProfileFixture.h"
#include "tests/support/game/GameDriver.h"

#include <cerrno>
#include <cstring>
#include <fmt/format.h>
#include <gtest/gtest.h>

namespace runevale {
namespace {

// Waits for the dialog to appear, checks its question, presses the button and waits again until it
// has gone. Ending with no dialog open lets calls follow one another without an old question
// answering for a new one.
void answer(GameDriver& game, std::string_view question, std::string_view button) {
    game.advance(1);
    EXPECT_TRUE(game.showsText(Localize(question))) << question;
    game.tapToken(button);
    game.advance(1);
    EXPECT_FALSE(game.dialog());
}

TEST(ProfileScenario, AnImportSaysWhatIsWrongOrAsksFirst) {
    GameDriver game;
    SavePayload file = SavePayload::decodeExport(profile().getExportSaveData());
    // Makes sure that the untouched export is accepted, so each refusal below comes from the one
    // thing changed before it.
    ASSERT_EQ(findSaveFault(file), std::nullopt);
    file.Slots[0]->Gems = 77;

    // Uses encode() where an import expects the output of encodeExport(), so the data is refused
    // before any question is asked.
    profile().importSaveData(file.encode(), {});
    answer(game, "save_import_failed", "button_okay");
    // One version above what the game itself writes. It is lowered again afterwards, so the same
    // file then gets as far as the question.
    ++file.Account.SaveFileVersion;
    profile().importSaveData(file.encodeExport(), {});
    answer(game, "save_import_newer_version", "button_okay");
    --file.Account.SaveFileVersion;
    profile().importSaveData(file.encodeExport(), {});
    answer(game, "confirm_save_file_import", "button_notnow");
    EXPECT_EQ(game.save().Gems, 0);

    profile().importSaveData(file.encodeExport(), {});
    answer(game, "confirm_save_file_import", "button_yes");
    // The gems are checked after a restart, which shows that the import was stored and not only
    // held in memory.
    game.restart();
    EXPECT_EQ(game.save().Gems, 77);
}

TEST(ProfileScenario, AnImportThatCannotBeMigratedKeepsTheOldProfile) {
    GameDriver game;
    const Bytes before = profile().getExportSaveData();
    SavePayload file = SavePayload::decodeExport(before);
    // An old version number makes the import go through migration, and the weapon number 99 makes
    // that fail. The fault shows only after the player has said yes, so the old profile must come
    // back byte for byte.
    file.Account.SaveFileVersion = 3;
    file.Slots[2]->EquippedPremiumItems.EquippedCharacterWeapon = 99;

    profile().importSaveData(file.encodeExport(), {});
    answer(game, "confirm_save_file_import", "button_yes");

    EXPECT_TRUE(game.showsText(Localize("save_import_failed")));
    EXPECT_EQ(profile().getExportSaveData(), before);
}

TEST(ProfileScenario, AFullDiskIsReportedInAPopupThatStays) {
    GameDriver game;
    const auto disk = std::make_shared<FaultyDisk>();
    disk->bytesLeft = 0;
    // Swapped in once the game is running, so the start goes well and the save below is the first
    // to find no room.
    runtime().setStorage(disk);

    profile().saveGame();
    game.advance(1);
    // A tap in the corner must not close this message.
    game.tap(Point{5, 5});
    game.advance(1);

    // The space at the end separates this sentence from the next in the message. No copies were
    // put aside here, so the other marker becomes empty.
    const std::string earlier = Localize("save_earlier_progress_safe") + " ";
    EXPECT_TRUE(
        game.showsText(Localize("release_build_error_message_low_memory", {{"[earlier]", earlier}, {"[kept]", ""}})));
}

/// The files of a profile that has been played, as the game wrote them.
std::map<std::string, Bytes> playedProfile() {
    const auto disk = std::make_shared<FaultyDisk>();
    GameDriver game({.configure = [disk] { runtime().setStorage(disk); }});
    // The files are copied before the game is torn down, so the result holds what the game wrote
    // up to this point.
    return disk->files;
}

// Each row is one state of the disk at start, run in both editions: nine rows, 18 games. Every one
// must show the exact message for its cause, keep it up after a tap and stop trying to write.
TEST(ProfileScenario, AFailedSaveIsToldAsSoonAsTheMenuShowsInWordsThatSayWhatIsSo) {
    const std::map<std::string, Bytes> played = playedProfile();
    const std::string save = Constants::GAME_SAVES_DATA_NAME, backup = MySharedObject::backupOf(save);
    const auto path = [](const std::string& name) { return FaultyDisk().pathOf(name).string(); };
    const std::string folder = FaultyDisk().pathOf("").parent_path().string();
    const std::string home = std::filesystem::path(folder).parent_path().string();
    // What the message says about older progress: nothing at a first start, a sentence saying it
    // is safe when a good profile exists, or where the copies are when the profile was damaged.
    enum class Earlier { Nothing, Safe, KeptAside };
    const struct {
        const char* disk;
        std::map<std::string, Bytes> files;
        // The system error number that the disk reports. It does not settle the message alone:
        // EACCES appears in three rows with three different texts, depending on the read-only
        // files and on the facts about the folders.
        int failure;
        // With both the save and its backup listed, the message speaks of several files and names
        // the backup first. With one listed, it names just that one.
        std::set<std::string> readOnly;
        // Facts the disk gives about certain paths. In the first-start row the game's folder has
        // empty facts and its parent exists, so the message has to name the parent, the place
        // where something can be mended.
        std::map<std::filesystem::path, Storage::PathFacts> standing;
        const char* token;
        /// The marker for what to mend, and what it names.
        std::pair<const char*, std::string> mend;
        Earlier earlier;
    } CASES[] = {
        {"full at a first start", {}, ENOSPC, {}, {}, "release_build_error_message_low_memory", {}, Earlier::Nothing},
        {"over its quota", played, EDQUOT, {}, {}, "release_build_error_message_low_memory", {}, Earlier::Safe},
        {"read-only above a first start's folder",
         {},
         EACCES,
         {},
         {{folder, {}}, {home, {.exists = true, .isFolder = true}}},
         "release_build_error_message_read_only",
         {"[folder]", home},
         Earlier::Nothing},
        {"mounted read-only",
         played,
         EROFS,
         {},
         {},
         "release_build_error_message_read_only",
         {"[folder]", folder},
         Earlier::Safe},
        {"holding read-only files",
         played,
         EACCES,
         {save, backup},
         {},
         "release_build_error_message_read_only_files",
         {"[files]", path(backup) + "\n\n" + path(save)},
         Earlier::Safe},
        {"holding a read-only file beside its backup",
         played,
         EACCES,
         {save},
         {},
         "release_build_error_message_read_only_file",
         {"[file]", path(save)},
         Earlier::Safe},
        {"with a file for its folder",
         {},
         ENOTDIR,
         {},
         {{folder, {.exists = true, .isFolder = false, .writable = true}}},
         "release_build_error_message_blocked",
         {"[file]", folder},
         Earlier::Nothing},
        {"failing at a first start", {}, EIO, {}, {}, "release_build_error_message_write_failed", {}, Earlier::Nothing},
        {"full, with a damaged profile",
         {{save, {1, 2, 3}}, {backup, {4, 5}}},
         ENOSPC,
         {},
         {},
         "release_build_error_message_low_memory",
         {},
         Earlier::KeptAside},
    };
    for (const Edition edition : {Edition::Desktop, Edition::Touch}) {
        for (const auto& [state, files, failure, readOnly, standing, token, mend, earlier] : CASES) {
            const auto disk = std::make_shared<FaultyDisk>();
            disk->files = files;
            // Read-only files refuse writes of their own; otherwise the disk takes none.
            if (readOnly.empty())
                disk->bytesLeft = 0;
            disk->failure = failure;
            disk->readOnly = readOnly;
            disk->standing = standing;
            // The disk goes in through configure because the fault has to be there from the start:
            // the message is expected without any action by the test.
            GameDriver game({.edition = edition, .configure = [disk] { runtime().setStorage(disk); }});
            const std::string where =
                fmt::format("{} in the {} edition", state, edition == Edition::Desktop ? "desktop" : "touch");
            // A row without read-only files must have attempted a write, or its message would
            // prove nothing about failed saves.
            ASSERT_FALSE(disk->writes.empty() && readOnly.empty()) << where;

            const std::string keptAside =
                Localize("save_damaged_copies_kept_aside",
                         {{"[folder]", folder}, {"[files]", save + ".damaged\n" + backup + ".damaged"}});
            const std::string before = earlier == Earlier::Safe ? Localize("save_earlier_progress_safe") + " " : "";
            const std::string after = earlier == Earlier::KeptAside ? "\n\n" + keptAside : "";
            // Rows with nothing to mend have a null marker, from which no string may be built, so
            // a harmless name takes its place.
            const std::string told = Localize(
                token, {{mend.first ? mend.first : "[none]", mend.second}, {"[earlier]", before}, {"[kept]", after}});
            EXPECT_TRUE(PopupManager::getInstance().isShowingFatalMessage()) << where;
            EXPECT_TRUE(game.showsText(told)) << where << " told " << testing::PrintToString(game.showingTexts());
            EXPECT_TRUE(game.reachablePoint(game.popup())) << where << ": the popup is covered";
            game.tap(Point{5, 5});
            game.advance(1);
            EXPECT_TRUE(game.showsText(told)) << where << ": the popup went";

            // Later saves write nothing, and say nothing new.
            disk->writes.clear();
            // The record of writes was cleared just before. Once a save has failed, another must
            // not touch the disk again or change the message.
            profile().saveGame();
            game.advance(1);
            EXPECT_TRUE(disk->writes.empty()) << where;
            EXPECT_TRUE(game.showsText(told)) << where;
        }
    }
}

TEST(ProfileScenario, ADamagedProfileIsToldOnceWithWhereItsCopiesLie) {
    const auto disk = std::make_shared<FaultyDisk>();
    const std::string save = Constants::GAME_SAVES_DATA_NAME, backup = MySharedObject::backupOf(save);
    // The save holds bytes that are no profile and the backup is empty. Both count as damaged, and
    // both copies are named in the message.
    disk->files = {{save, {1, 2, 3}}, {backup, {}}};
    GameDriver game({.configure = [disk] { runtime().setStorage(disk); }});
    const std::string folder = disk->pathOf("").parent_path().string();
    const std::string told = Localize("save_damaged_copies_kept_aside",
                                      {{"[folder]", folder}, {"[files]", save + ".damaged\n" + backup + ".damaged"}});

    game.advance(1);
    EXPECT_TRUE(game.showsText(told)) << testing::PrintToString(game.showingTexts());
    EXPECT_TRUE(game.reachablePoint(game.popup()));
    // Unlike the message for a failed save, this one closes with a tap, since the game can go on
    // with a new profile.
    game.tap(Point{5, 5});
    game.advance(1);
    EXPECT_FALSE(game.popup());

    // The same disk is still in use, so this start finds the new profile and must not repeat the
    // message. The damaged bytes stay available under their new name.
    game.quitAndRestart();
    game.advance(1);
    EXPECT_FALSE(game.popup());
    EXPECT_EQ(disk->files.at(save + ".damaged"), (Bytes{1, 2, 3}));
}

TEST(ProfileScenario, TheFullscreenKeyGoesOnUnderAMessageThatStaysAndClosingTheWindowThenEndsTheGame) {
    const auto readOnly = std::make_shared<FaultyDisk>();
    readOnly->bytesLeft = 0;
    readOnly->failure = EROFS;
    // Two ways to reach a message that stays. Each cause runs after the game has started, so the
    // start itself is not disturbed.
    const std::pair<const char*, std::function<void()>> MESSAGES[] = {
        {"a failed save", [readOnly] { runtime().setStorage(readOnly); }},
        {"an error", [] { runtime().guard([] { throw Error("The ink ran dry"); }); }},
    };
    for (const auto& [message, cause] : MESSAGES) {
        GameDriver game({.allowErrors = true});
        cause();
        // Needed for the first cause, where the swapped disk does nothing until a save is tried.
        // With the second, the error has already raised its message.
        profile().saveGame();
        game.advance(1);
        ASSERT_TRUE(PopupManager::getInstance().isShowingFatalMessage()) << message;
        ASSERT_TRUE(game.host().fullscreen) << message;

        game.pressKey(KeyCode::F11);
        EXPECT_FALSE(game.host().fullscreen) << message;
        // Moves the shortcut while the message is up. From here F11 must do nothing and HOME must
        // switch, which shows that the binding is looked up at each press and not fixed to one
        // key.
        profile().ActiveGameSave->KeyBindings.at(static_cast<int>(KeyBinding::TOGGLE_FULLSCREEN)) = KeyCode::HOME;
        game.pressKey(KeyCode::F11);
        game.pressKey(KeyCode::ESCAPE);
        EXPECT_FALSE(game.host().fullscreen) << message;
        game.pressKey(KeyCode::HOME);
        EXPECT_TRUE(game.host().fullscreen) << message;
        EXPECT_TRUE(PopupManager::getInstance().isShowingFatalMessage()) << message;

        // Emptied so that the check below sees only what quitting logs.
        game.traceLines().clear();
        runtime().requestQuit();
        EXPECT_TRUE(runtime().hasQuit()) << message;
        // The expected value is itself a comparison: quitting logs a save after a failed save, and
        // must not after an error.
        EXPECT_EQ(game.logged("PlayerDataManager - saving game"), std::string_view(message) == "a failed save")
            << message;
    }
}

TEST(ProfileScenario, QuestsAboutQuestsSeeEveryCompletionOnce) {
    GameDriver game;
    const QuestList quests = game.save().StoryDifficultyData.at(1).ActiveQuests;
    // Finishing a quest raises the very statistic these quests count. Raising it to 1 finishes the
    // first, which makes it 2 and finishes the third, which makes it 3. The second stands at 3 of
    // 9. A completion missed or counted twice would give another total.
    const std::array goals = {1, 9, 2};
    for (std::size_t index = 0; index < goals.size(); ++index) {
        DefStoryQuest& quest = Globals::GameData->mStoryQuestDefs.at(quests.at(index)->QuestDefId);
        quest.ReferenceGameStatName = "QUESTS_COMPLETED";
        quest.RequiredValue = goals[index];
        // Called after the name is changed, so that the quest follows the new statistic.
        quest.setGameStat();
    }
    game.startStage(1);

    profile().modifyStat(GameStatType::QUESTS_COMPLETED, 1);

    EXPECT_TRUE(quests[0]->IsFinished && quests[2]->IsFinished);
    EXPECT_EQ(quests[1]->CurrentValue, 3);
    EXPECT_EQ(game.save().StatsData.readValue(GameStatType::QUESTS_COMPLETED), 3);
}

// The first close stores 77. The second comes after an error, so the -1 set before it must be lost
// and 77 must return.
TEST(ProfileScenario, ClosingTheWindowSavesUnlessAnErrorCameFirst) {
    GameDriver game({.allowErrors = true});
    profile().ActiveGameSave->Gems = 77;
    game.quitAndRestart();
    EXPECT_EQ(profile().ActiveGameSave->Gems, 77);

    profile().ActiveGameSave->Gems = -1;
    runtime().guard([] { throw Error("The ink ran dry"); });
    game.quitAndRestart();
    EXPECT_EQ(profile().ActiveGameSave->Gems, 77);
}

TEST(ProfileScenario, NothingWritesTheProfileAfterAnUncaughtError) {
    GameDriver game({.edition = Edition::Touch, .allowErrors = true});
    const auto stored = [] { return runtime().storage().read(Constants::GAME_SAVES_DATA_NAME); };
    const Bytes before = stored();
    // Changed before the error so that any write afterwards would alter the stored bytes and be
    // noticed.
    profile().ActiveGameSave->Gems = -1;
    runtime().guard([] { throw Error("The ink ran dry"); });

    // Going to the background and coming back is tried first, then a direct save, then closing the
    // game. None of them may write.
    runtime().setActive(false);
    runtime().setActive(true);
    EXPECT_EQ(stored(), before);
    // Leaving a battle, closing the shop and choosing a slot all save this way.
    profile().saveGame();
    EXPECT_EQ(stored(), before);
    game.quitAndRestart();

    EXPECT_EQ(profile().ActiveGameSave->Gems, 0);
}

TEST(ProfileScenario, ANewerSaveStopsAtItsMessageAndOutlastsTheRun) {
    GameDriver game;
    const std::string name = Constants::GAME_SAVES_DATA_NAME;
    SavePayload newer = SavePayload::decodeExport(profile().getExportSaveData());
    newer.Account.SaveFileVersion = 13;
    // Written straight into storage, wrapped in the same object as a real save, so the next start
    // reads it as the game's own file.
    const Bytes file = writeAmf(AmfObject{"", {{"GameSaves", newer.encode()}}});
    runtime().storage().write(name, file);

    game.restart();
    game.advance(2);
    EXPECT_TRUE(
        game.showsText(Localize("game_save_version_error", {{"[save_version]", 13}, {"[game_save_version]", 12}})));
    // Leaving, returning and quitting must all keep their hands off the newer file, which has to
    // match to the byte so that a newer game can still open it.
    runtime().setActive(false);
    runtime().setActive(true);
    game.quitAndRestart();

    EXPECT_EQ(runtime().storage().read(name), file);
}

} // namespace
} // namespace runevale
