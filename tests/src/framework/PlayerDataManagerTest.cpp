/*
 * Takes a player profile through saving, restarting, slot resets, changed game data, imports and
 * achievements, and checks what is kept and what is rebuilt. Several tests alter the live profile
 * or a decoded snapshot and then restart, so that the assertions read what was stored and not what
 * was in memory. Comparing exported bytes serves as the test that a whole profile is unchanged.
 */
#include "framework/ResolutionType.h"
#include "tests/src/ProfileFixture.h"

namespace runevale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Profile = ProfileFixture;
using ImportCheck = PlayerDataManager::ImportCheck;

TEST_F(Profile, StartsWithThreeUnusedSlotsOfOneIdentity) {
    // The first 36 characters are shared by the slots and the suffix is the slot index, so the
    // last slot's id ends in _2.
    const std::string id = slot().UniqueId.substr(0, 36);
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(profile().GetGameSave(index)->UniqueId, id + "_" + std::to_string(index));
        EXPECT_FALSE(profile().GetGameSave(index)->hasBeenUsed());
    }
    EXPECT_EQ(profile().resolutionMode(), ResolutionType::FULLSCREEN);
    EXPECT_EQ(profile().musicVolume(), 0.5);
    EXPECT_THAT(slot().EquippedSpells, ElementsAre(1));
    EXPECT_THAT(slot().EquippedBonusBooks, ElementsAre(-1, -1, -1));
    EXPECT_THAT(slot().KeyBindings, ElementsAre(49, 50, 13, 17, 32, 9, 112, 122));
    EXPECT_EQ(story().ActiveQuests.size(), 3);
    EXPECT_FALSE(slot().AchievementData.at(4).AddedInUpdate);
}

TEST_F(Profile, SurvivesARestartWithItsActiveQuestsStillShared) {
    story().ActiveQuests[0]->CurrentValue = 7;
    // An empty quest position has to come back as null, neither dropped nor filled again.
    story().ActiveQuests[1] = nullptr;
    slot().StatsData.writeValue(GameStatType::DAMAGE_DEALT, 2'000'000'000);
    slot().markTutorialAsViewed(46);
    slot().wordPlayed("FOX", 3, 12, 20);
    profile().setSoundVolume(0.25);
    profile().saveGame();
    const Bytes before = profile().getExportSaveData();

    restart();

    EXPECT_EQ(profile().getExportSaveData(), before);
    // The matcher compares shared pointers, so an active quest must be the very object held in
    // QuestData. An equal copy would fail here, and its progress would drift apart from the
    // table's.
    EXPECT_THAT(story().ActiveQuests, ElementsAre(story().QuestData.at(1), nullptr, story().QuestData.at(3)));
    EXPECT_EQ(story().QuestData.at(1)->CurrentValue, 7);
    EXPECT_EQ(story().StageData.at(36).BestTimeS, DataStage::NO_BEST_TIME);
    EXPECT_TRUE(slot().tutorialHasBeenViewed(46));
}

TEST_F(Profile, CountsWholeSecondsInTheForegroundOfAChosenSlot) {
    // The slot is not yet marked as used, so these 50 seconds count for nothing.
    wait(50);
    profile().saveGame();
    EXPECT_EQ(stat(GameStatType::PLAY_TIME), 0);

    slot().setFlag(FlagType::SAVE_FILE_HAS_BEEN_USED);
    // Setting the calendar back must not change the play time measured afterwards.
    driver.host().calendarStart -= 3'600'000;
    // Each save adds whole seconds and drops the rest: 2.9 gives 2 and 0.9 gives 0. Carrying
    // fractions over would make 3.8 and a total of 3.
    for (const double seconds : {2.9, 0.9}) {
        wait(seconds);
        profile().saveGame();
    }
    wait(1000);
    // Resetting the timer before the save discards the 1000 seconds just waited.
    profile().resetGameTimer();
    profile().saveGame();

    EXPECT_EQ(stat(GameStatType::PLAY_TIME), 2);
}

TEST_F(Profile, ResettingASlotLeavesTheOthers) {
    profile().awardGems(5);
    profile().setActiveGameSave(1);
    profile().awardGems(9);
    const std::string id = slot().UniqueId;

    profile().resetSaveData(1);
    // Achievement 4 finishing here shows that the fresh state of the reset slot still reacts to
    // statistics.
    profile().modifyStat(GameStatType::ENEMIES_KILLED, 100);
    EXPECT_TRUE(slot().AchievementData.at(4).IsFinished);
    restart();

    // A restart makes slot 0 active again, so slot() is no longer the slot that was reset.
    EXPECT_EQ(slot().Gems, 5);
    EXPECT_EQ(profile().GetGameSave(1)->Gems, 0);
    EXPECT_EQ(profile().GetGameSave(1)->UniqueId, id);
}

TEST_F(Profile, GivesEveryNewRecordOfTheGameDataAState) {
    SavePayload old = snapshot();
    GameSave& stored = *old.Slots[2];
    stored.BossData.clear();
    stored.UpgradeData.clear();
    stored.BonusBookData.clear();
    stored.PremiumItemData.erase(FREE_TILES);
    stored.StoryDifficultyData.at(1).StageData.erase(1);
    stored.StoryDifficultyData.at(1).QuestData.erase(3);
    stored.StoryDifficultyData.at(1).ActiveQuests.pop_back();
    // A list of the wrong length must be replaced by one with an index for each treasure word.
    stored.TreasureWordData.init(500);
    store(old.encode());
    // Exported before the restart, while the live profile still has the records that the stored
    // file lacks.
    const Bytes complete = profile().getExportSaveData();

    restart();

    DataTreasureWord& order = profile().GetGameSave(2)->TreasureWordData;
    EXPECT_EQ(order.Indices.size(), data().getTreasureWords().size());
    // The rebuilt word order need not equal the earlier one, so the earlier order is copied in
    // through the reference. The remaining data has to match byte for byte by itself.
    order = SavePayload::decodeExport(complete).Slots[2]->TreasureWordData;
    EXPECT_EQ(profile().getExportSaveData(), complete);
}

/// Each type has exactly one equipped item state, and it is the one the slot names.
void expectTheChoiceAloneEquipped(const GameSave& save) {
    // A second equipped item lengthens the vector of its type, and a type with none has no key, so
    // either mistake breaks the comparison below.
    std::map<std::string, std::vector<int>> equipped;
    for (const auto& [id, state] : save.PremiumItemData)
        if (state.IsEquipped)
            equipped[state.premiumItemDef().PremiumItemType].push_back(state.premiumItemDef().IdForType);
    const DataEquippedPremiumItems& choice = save.EquippedPremiumItems;
    EXPECT_EQ(equipped, (std::map<std::string, std::vector<int>>{
                            {PremiumItemTypeName::CHARACTER, {choice.EquippedCharacter}},
                            {PremiumItemTypeName::CHAR_WEAPON, {choice.EquippedCharacterWeapon}},
                            {PremiumItemTypeName::GAME_TILESET, {choice.EquippedGameTiles}},
                            {PremiumItemTypeName::MUSIC_TRACK, {choice.EquippedMusicTrack}}}))
        << "slot " << save.SaveSlotIndex;
}

TEST_F(Profile, ANewDefaultItemOfTheGameDataLeavesTheStoredChoiceEquipped) {
    // Only slot 0 leaves the default tiles, which is why the loop below expects 2 for it and 1 for
    // the others.
    slot().equipPremiumItem(data().getPremiumItemDef(FREE_TILES));
    profile().saveGame();
    constexpr int NEW_DEFAULT_TILES = 9;
    DefPremiumItem& tiles = data().mPremiumItemDefs[NEW_DEFAULT_TILES];
    tiles.DefId = NEW_DEFAULT_TILES;
    tiles.PremiumItemType = PremiumItemTypeName::GAME_TILESET;
    tiles.IdForType = 3;
    tiles.IsDefault = true;

    restartWithNewData();
    for (int index = 0; index < 3; ++index) {
        const GameSave& save = *profile().GetGameSave(index);
        expectTheChoiceAloneEquipped(save);
        EXPECT_EQ(save.EquippedPremiumItems.EquippedGameTiles, index == 0 ? 2 : 1);
        // The new default is unlocked in the existing slots although it is not equipped there.
        EXPECT_TRUE(save.PremiumItemData.at(NEW_DEFAULT_TILES).IsUnlocked);
    }

    // A new slot takes the default of the highest id.
    profile().resetSaveData(2);
    expectTheChoiceAloneEquipped(slot());
    // Slot 0 still holds 2, so reading 3 shows that the reset also made slot 2 the active one.
    EXPECT_EQ(slot().EquippedPremiumItems.EquippedGameTiles, 3);
}

TEST_F(Profile, ANewPlayTimeAchievementWaitsForTheFirstSaveAndCompletesOnce) {
    slot().setFlag(FlagType::SAVE_FILE_HAS_BEEN_USED);
    wait(100);
    profile().saveGame();
    // The 100 seconds already saved are past this goal of 60, so the achievement is due as soon as
    // it is checked.
    addAchievement(9, GameStatType::PLAY_TIME, 60);

    restartWithNewData();
    EXPECT_THAT(announced, IsEmpty());
    // The restart alone announces nothing. Saving and then checking must together give one
    // announcement and a single award of 5 points.
    profile().saveGame();
    profile().checkAddedAchievements();

    EXPECT_THAT(announced, ElementsAre(9));
    EXPECT_EQ(stat(GameStatType::ACHIEVEMENT_POINTS), 5);
    EXPECT_FALSE(slot().AchievementData.at(9).AddedInUpdate);
}

TEST_F(Profile, AnImportTakesAllButTheDeviceSettings) {
    SavePayload exported = snapshot();
    // A file of version 8 is accepted, and the profile reports 12 once it is imported.
    exported.Account.SaveFileVersion = 8;
    exported.Account.MusicVolume = 0.8;
    exported.Account.ExpertModeUnlocked = true;
    exported.Slots[0]->Gems = 77;
    profile().enableMusic(false);
    profile().setActiveGameSave(2);
    int imports = 0;
    const Callback<> count{&driver, [&] { ++imports; }};

    // Holding a file changes nothing yet. Denying drops it without running the callback, so two
    // holds and one confirmation leave the count at 1.
    ASSERT_EQ(profile().holdImport(exported.encodeExport(), count), ImportCheck::Held);
    profile().denyImportSaveDataCB();
    EXPECT_EQ(profile().GetGameSave(0)->Gems, 0);
    ASSERT_EQ(profile().holdImport(exported.encodeExport(), count), ImportCheck::Held);
    profile().confirmImportSaveDataCB();

    EXPECT_EQ(imports, 1);
    // Slot 2 was active before the import; confirming switches to slot 0.
    EXPECT_EQ(slot().SaveSlotIndex, 0);
    restart();
    EXPECT_EQ(slot().Gems, 77);
    EXPECT_EQ(profile().gameSaveVersion(), 12);
    EXPECT_TRUE(profile().expertModeAllowed());
    // Whether music is on stays as this device had it, while the volume of 0.8 comes from the
    // file.
    EXPECT_FALSE(profile().musicOn());
    EXPECT_EQ(snapshot().Account.MusicVolume, 0.8);
}

TEST_F(Profile, ADamagedForgedOrNewerImportChangesNothing) {
    const Bytes good = profile().getExportSaveData();
    // Each forgery is encoded again after the change, so it is well formed as a file and has to be
    // refused for its contents. The second argument of the change is slot 1.
    const auto forged = [](const std::function<void(SavePayload&, GameSave&)>& change) {
        SavePayload payload = snapshot();
        change(payload, *payload.Slots[1]);
        return payload.encodeExport();
    };
    Bytes flipped = good;
    // The length stays the same and only the lowest bit of the last byte differs.
    flipped.back() ^= 1;
    const std::map<std::string, Bytes> files = {
        {"empty", {}},
        {"cut short", Bytes(good.begin(), good.end() - 1)},
        {"one bit", flipped},
        {"a save file", disk->files.at(SAVE_FILE)},
        {"version 0", forged([](auto& all, auto&) { all.Account.SaveFileVersion = 0; })},
        {"two slots", forged([](auto& all, auto&) { all.Slots.pop_back(); })},
        {"null slot", forged([](auto& all, auto&) { all.Slots[2] = nullptr; })},
        {"slot number", forged([](auto&, auto& one) { one.SaveSlotIndex = 7; })},
        {"unknown upgrade", forged([](auto&, auto& one) { one.UpgradeData[99].init(99, true, 0); })},
        {"upgrade level", forged([](auto&, auto& one) { one.UpgradeData.at(1).NumPurchased = 13; })},
        {"quest kind",
         forged([](auto&, auto& one) { one.StoryDifficultyData.at(1).QuestData.at(1)->QuestType = QuestType{5}; })},
        {"no story", forged([](auto&, auto& one) { one.StoryDifficultyData.clear(); })},
        {"book slots", forged([](auto&, auto& one) { one.NumUnlockedBonusBookSlots = 4; })},
        {"unowned book", forged([](auto&, auto& one) { one.EquippedBonusBooks[0] = 1; })},
        {"unknown hero", forged([](auto&, auto& one) { one.EquippedPremiumItems.EquippedCharacter = 9; })},
        {"no keys", forged([](auto&, auto& one) { one.KeyBindings.clear(); })},
    };
    disk->writes.clear();

    for (const auto& [name, file] : files)
        EXPECT_EQ(profile().holdImport(file, {}), ImportCheck::Failed) << name;
    // One above the current version 12, this gets its own result instead of Failed.
    const Bytes newer = forged([](auto& all, auto&) { all.Account.SaveFileVersion = 13; });
    EXPECT_EQ(profile().holdImport(newer, {}), ImportCheck::NewerVersion);
    // Nothing is held after the refusals, so confirming must have no effect.
    profile().confirmImportSaveDataCB();

    EXPECT_EQ(profile().getExportSaveData(), good);
    EXPECT_THAT(disk->writes, IsEmpty());
}

TEST_F(Profile, AchievementsOfOneStatisticCompleteOnceEach) {
    // The goal equals the id, so a single call with 3 words completes all three.
    for (const int id : {1, 2, 3})
        addAchievement(id, GameStatType::WORDS_PLAYED, id);
    restartWithNewData();

    profile().modifyStat(GameStatType::WORDS_PLAYED, 3);
    profile().modifyStat(GameStatType::WORDS_PLAYED, std::numeric_limits<int>::max());

    // The announcements follow neither id nor goal order, and the second call adds none.
    EXPECT_THAT(announced, ElementsAre(1, 3, 2));
    EXPECT_EQ(FormatValueForDisplay(GameStatType::ACHIEVEMENT_POINTS, stat(GameStatType::ACHIEVEMENT_POINTS)), "15/20");
    // Adding 3 to the largest int goes three steps past it: the first lands on the smallest int,
    // the other two on min + 2. Finished achievements must stay finished on that negative total.
    EXPECT_EQ(stat(GameStatType::WORDS_PLAYED), std::numeric_limits<int>::min() + 2);
}

TEST_F(Profile, TheLastPlatinumStarOpensTheFinalComic) {
    EXPECT_EQ(profile().highestComicIdUnlocked(), 1);
    for (auto& [id, stage] : story().StageData) {
        // Called before each stage gets its stars, so the check always meets at least one stage
        // without platinum and must leave the final comic locked.
        profile().checkAndUnlockFinalComic();
        stage.StarFinishedStageEarned = stage.StarPlatinumEarned = true;
    }
    // Having all the stars is not enough by itself; the comic stays at 2 until the check runs
    // again and raises it to 7.
    EXPECT_EQ(profile().highestComicIdUnlocked(), 2);
    EXPECT_EQ(profile().numStarsEarnedForDifficulty(1), 4);

    profile().checkAndUnlockFinalComic();

    EXPECT_EQ(profile().highestComicIdUnlocked(), 7);
}

} // namespace
} // namespace runevale
