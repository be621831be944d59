/*
 * Rebuilds saves in the layouts of versions 1 to 12 and checks what loading does to each.
 * oldPayload() fills a slot with recognisable values, removes what the version did not have and
 * serialises the account followed by the slots. The test stores those bytes, restarts and compares
 * each field with a condition on the version, then restarts again to show that no step runs twice.
 */
#include "engine/data/AmfWriter.h"
#include "engine/data/FieldTable.h"
#include "game/data/SaveAudit.h"
#include "tests/src/ProfileFixture.h"

namespace runevale {
namespace {

constexpr int CUSTOM_KEY = 65;

/// The members that a slot lacked before each version.
const std::multimap<int, std::string> INTRODUCED_IN = {
    {2, "PremiumItemData"}, {2, "EquippedPremiumItems"}, {4, "LongestWordData"}, {4, "NextNumGamesToShowVungleAd"},
    {5, "SaveSlotIndex"},   {6, "ExpertMode"},           {7, "KeyBindings"},
};

/// A well-played profile in the layout of an older version.
Bytes oldPayload(SavePayload payload, int version) {
    GameSave& save = *payload.Slots[0];
    save.UniqueId = version < 5 ? "old" : "old_0";
    save.Gems = 321;
    save.KeyBindings[0] = CUSTOM_KEY;
    save.BossData.at(2).NumDefeatedByPlayer = 6;
    save.LongestWordData.addWord("VELLUM", 6);
    // Each stored statistic is 1, so one that lies beyond the shorter, older array shows up as 0
    // after loading.
    save.StatsData.Data.assign(version < 4 ? 127 : version < 8 ? 129 : NUM_STATS, 1);
    auto& stages = save.StoryDifficultyData.at(1).StageData;
    stages.at(5).StarFinishedStageEarned = stages.at(23).StarFinishedStageEarned = true;
    if (version < 2)
        stages.erase(36);

    // upper_bound() starts at the first entry newer than the version. Version 4 therefore loses
    // SaveSlotIndex, ExpertMode and KeyBindings but keeps LongestWordData.
    const AmfValue slots = toAmf(payload.Slots);
    for (const AmfValue& slot : slots.array()->dense)
        for (auto entry = INTRODUCED_IN.upper_bound(version); entry != INTRODUCED_IN.end(); ++entry)
            std::erase_if(slot.object()->members, [&](const auto& member) { return member.first == entry->second; });

    payload.Account.SaveFileVersion = version;
    Bytes bytes = writeAmf(toAmf(payload.Account));
    // Before version 5 a single slot was written instead of an array, so loading has to supply the
    // others. That is why slot 2 is named "old_2" only for those versions.
    appendAmf(bytes, version < 5 ? slots.array()->dense[0] : slots);
    return bytes;
}

class Migration : public ProfileFixture, public testing::WithParamInterface<int> {};

TEST_P(Migration, RunsExactlyTheStepsAfterTheStoredVersion) {
    const int version = GetParam();
    store(oldPayload(snapshot(), version));

    restart();

    EXPECT_EQ(Globals::ResetRatePrompt, version < 12);
    EXPECT_EQ(findSaveFault(snapshot()), std::nullopt);
    EXPECT_EQ(slot().Gems, 321);
    EXPECT_EQ(slot().UniqueId, "old_0");
    EXPECT_EQ(profile().GetGameSave(2)->UniqueId == "old_2", version < 5);

    // Stage 36 was erased from version 1 saves, so at() would throw if loading had not put it
    // back.
    EXPECT_EQ(story().StageData.at(36).IsUnlocked, version < 2);
    EXPECT_EQ(slot().flagIsSet(FlagType::FAR_ENOUGH_TO_SHOW_PREMIUM_SHOP), version < 2);
    EXPECT_EQ(slot().BossData.at(2).NumDefeatedByPlayer, version < 2 ? 0 : 6);
    EXPECT_EQ(slot().LongestWordData.Words.empty(), version < 4);
    EXPECT_EQ(slot().NextNumGamesToShowVungleAd, version < 4 ? 2 : 1);
    EXPECT_EQ(slot().PremiumItemData.at(FREE_TILES).IsUnlocked, version < 4);
    EXPECT_EQ(profile().expertModeAllowed(), version < 6);
    EXPECT_EQ(stat(GameStatType::NUM_TIMES_SPELLED_SPECIAL_WORD_2), version < 8 ? 0 : 1);
    // Versions 7 and 8 already store key bindings, yet a custom key survives only from version 9
    // on.
    EXPECT_EQ(slot().KeyBindings.at(0) == CUSTOM_KEY, version >= 9);
    EXPECT_EQ(slot().AchievementData.at(4).AddedInUpdate, version < 10);

    // The flag is global and outlives a restart, so it must be cleared by hand for the second
    // check to mean anything.
    Globals::ResetRatePrompt = false;
    restart();
    EXPECT_EQ(profile().gameSaveVersion(), 12);
    EXPECT_FALSE(Globals::ResetRatePrompt);
}

// The end of Range is exclusive: 12, the current version, is the last one run and needs no step.
INSTANTIATE_TEST_SUITE_P(FromVersion, Migration, testing::Range(1, 13), testing::PrintToStringParamName());

} // namespace
} // namespace runevale
