/*
 * Tests the game data checks by giving them data with known faults and looking for the exact
 * complaint. Each test damages something different: loaded definitions, the cells of a workbook, a
 * row whose text and pictures are absent, a pack of small atlases, or a stage's allowance. The
 * check then fills a Problems list, and the assertions look at its lines; several also assert that
 * sound entries are not named.
 */
#include "tools/gamedata/Checks.h"
#include "engine/data/Files.h"
#include "engine/data/Xml.h"
#include "framework/Workbook.h"
#include "tests/src/GameDataFixture.h"
#include "tests/support/engine/TemporaryDirectory.h"

namespace runevale::gamedata {
namespace {

using testing::Contains;
using testing::HasSubstr;
using DataChecks = GameDataFixture;
using Data = DefDataManager;

TEST_F(DataChecks, EachFaultIsReportedWithItsSheetRowAndReason) {
    // Each pair holds a function that spoils one thing and a part of the complaint it must cause.
    // The lambdas capture nothing, as only then do they convert to plain function pointers.
    const std::pair<void (*)(Data&), const char*> faults[] = {
        {[](Data& d) { d.mStageDefs[5].TimelineString = "E99,G"; }, "stages, id 5: 'E99' names none of the enemies"},
        {[](Data& d) { d.mStageDefs[5].TimelineString = "C,e,G"; }, "stages, id 5: 'e' means nothing"},
        {[](Data& d) { d.mStageDefs[5].TimelineString = "E,G,E"; }, "stages, id 5: the timeline must end"},
        {[](Data& d) { d.mStageDefs[1].TimelineString = "E,b1,G"; },
         "id 1: it can be reached without CONSUMABLE_SHOP_TIER_1"},
        {[](Data& d) { d.mStageDefs[1].SpecialUnlocks = "BOOK_SHOP_TIER_2"; },
         "id 1: it can be reached without BOOK_SHOP_TIER_1"},
        {[](Data& d) { d.mStageDefs[1].StagesUnlocked = "0"; }, "stages, id 2: no road leads to it"},
        {[](Data& d) { d.mStageDefs[1].ChallengeGameStatName = "WORDS_PLAID"; }, "'WORDS_PLAID' is no statistic"},
        {[](Data& d) { d.mStageDefs[1].ChallengeBannedLetters = "A-U"; }, "every vowel is banned"},
        {[](Data& d) { d.mBossDefs[1].SkillDefs.clear(); }, "bosses, id 1: it needs a skill that it can always use"},
        {[](Data& d) { d.mEnemyDefs[1].PlatinumModifierTypeDefId = 0; }, "enemies, id 1: there is no modifier rule 0"},
        {[](Data& d) { d.mLocationBgTileDefs[1].MinTilesBeforeRepeat = 9; },
         "location_bg_tiles, id 1: MinTilesBeforeRepeat is 9"},
        {[](Data& d) { d.mTreasureChestDefs[2].NumTreasures = 6; }, "treasure_chests, id 2: NumTreasures"},
        {[](Data& d) { d.mBonusBookDefs[1].CharacterStat1 = "Gems"; },
         "bonus_books, id 1: 'Gems' is no statistic of the hero"},
        {[](Data& d) { d.mUpgradeDefs[1].UpgradeTier = 9; }, "upgrades, id 1: no stage gives UPGRADE_SHOP_TIER_9"},
        {[](Data& d) { d.mStoryQuestDefs[1].ReferenceGameStatName = "FLOORS_CLEARED"; },
         "story_quests, id 1: the story never raises"},
        {[](Data&) { setText("treasure_words_category_1", "oak, elm"); }, "' elm' is not made of the letters A to Z"},
    };
    // Serialized once, so that every case starts from a fresh copy: faults do not add up, and the
    // fixture's own data stays as it was. The last case leaves its copy alone and changes a text
    // instead.
    const Bytes sound = data().serialize();
    for (const auto& [spoil, complaint] : faults) {
        const std::unique_ptr<Data> spoilt = Data::deserialize(sound);
        spoil(*spoilt);
        // Has to come after the spoiling, so that it works on the spoilt values as it would on
        // values loaded that way.
        spoilt->finalInit();
        Problems problems;
        checkRules(*spoilt, problems);
        // Looks for one line that contains the words, so further complaints caused by the same
        // fault do no harm.
        EXPECT_THAT(problems.lines(), Contains(HasSubstr(complaint)));
    }
}

TEST_F(DataChecks, CellsThatWouldLoadAsSomethingElseAreRefused) {
    // Builds a row of two cells. The first is always typed as a number, even for the heading,
    // while the type of the second is up to the caller.
    const auto row = [](const std::string& first, const std::string& type, const std::string& second) {
        return "<Row><Cell><Data s:Type='Number'>" + first + "</Data></Cell><Cell><Data s:Type='" + type + "'>" +
               second + "</Data></Cell></Row>";
    };
    // One sheet carries several faults: the heading lacks EffectValue, the first row has a number
    // where an effect's name belongs, and the second has an unknown name and repeats id 1. All the
    // other sheets are absent.
    const XmlDocument workbook("<Workbook xmlns='urn:s' xmlns:s='urn:s'><Worksheet s:Name='crystals'><Table>" +
                                   row("DefId", "String", "EffectType") + row("1", "Number", "1.5") +
                                   row("1", "String", "fire") + "</Table></Worksheet></Workbook>",
                               "test");
    Problems problems;
    checkCells(Workbook::parseXmlDefData(workbook), data(), problems);
    // A superset is enough, since other absent sheets bring complaints of their own besides the
    // one for spells.
    EXPECT_THAT(problems.lines(),
                testing::IsSupersetOf(
                    {"spells: the sheet is missing or empty", "crystals: there is no column EffectValue",
                     "crystals, id 1: EffectType cannot hold '1.5'", "crystals, id 1: EffectType cannot hold 'fire'",
                     "crystals, id 1: an earlier row has the same id"}));
}

TEST_F(DataChecks, EverythingThatANewRowLacksIsListedAtOnce) {
    // A copy of a sound enemy under a new id: its own values are in order, so what is lacking is
    // what the game looks up by id, such as enemy_name_99.
    data().mEnemyDefs[99] = data().getEnemyDef(1);
    Problems problems;
    checkContent(data(), assets(), problems);
    EXPECT_THAT(
        problems.lines(),
        testing::IsSupersetOf({"enemies, id 99: the text enemy_name_99 is missing",
                               "enemies, id 99: the animation spritesheet_obstacles/enemy_99_idle is missing"}));
    // The row that was copied must draw no complaint. The colon ends the id, so a line about id 10
    // would not match.
    EXPECT_THAT(problems.lines(), testing::Not(Contains(HasSubstr("enemies, id 1:"))));
}

TEST_F(DataChecks, EveryFrameOfAFigureHasAFaceForTheLayoutCheck) {
    TemporaryDirectory pack;
    // Four frames for four outcomes: one has faces, one has only `words`, and the chest and the
    // merchant have neither. Complaints are expected for the second and the merchant, but not for
    // the chest.
    writeFile(pack.path() / "img/spritesheet_obstacles_data.xml",
              asBytes("<atlas><frame name='challenge_enemy_3_idle_0001' faces='1 2 3 4'/>"
                      "<frame name='challenge_enemy_3_idle_0002' words='1 2 3 4'/>"
                      "<frame name='treasure_chest_1_idle_0001'/><frame name='merchant_1_idle_0001'/></atlas>"));
    // A portrait of one frame, among the pictures of the menus and the shop.
    writeFile(pack.path() / "img/spritesheet_menus_data.xml",
              asBytes("<atlas><frame name='timeline_challenge_enemy_3' faces='1 2 3 4'/></atlas>"));
    // A face of the same name in another atlas is not the shopkeeper's.
    writeFile(pack.path() / "img/spritesheet_widgetry_theme_data.xml",
              asBytes("<atlas><frame name='shopkeeper_books'/></atlas>"));
    // Here the picture does have a face, while its namesake in the theme atlas has none. The
    // complaint expected below names the theme atlas, which shows that the atlas is part of the
    // lookup and not just the picture's name.
    writeFile(pack.path() / "img/spritesheet_battle_data.xml",
              asBytes("<atlas><frame name='shopkeeper_books' faces='1 2 3 4'/></atlas>"));
    Problems problems;
    checkContent(data(), pack.path(), problems);
    EXPECT_THAT(
        problems.lines(),
        Contains("challenge_enemies, id 3: the picture spritesheet_obstacles/challenge_enemy_3_idle_0002 has no "
                 "face"));
    EXPECT_THAT(problems.lines(), Contains("the merchant and the shopkeepers: the picture "
                                           "spritesheet_obstacles/merchant_1_idle_0001 has no face"));
    // The lines that must be absent are matched by a part only, so they would be caught under any
    // sheet or atlas name, while the expected ones are compared whole.
    EXPECT_THAT(problems.lines(), testing::Not(Contains(HasSubstr("challenge_enemy_3_idle_0001 has no face"))));
    EXPECT_THAT(problems.lines(), testing::Not(Contains(HasSubstr("treasure_chest_1_idle_0001 has no face"))));
    EXPECT_THAT(problems.lines(), Contains("the merchant and the shopkeepers: the picture "
                                           "spritesheet_widgetry_theme/shopkeeper_books has no face"));
    EXPECT_THAT(problems.lines(), testing::Not(Contains(HasSubstr("timeline_challenge_enemy_3 has no face"))));
}

TEST_F(DataChecks, AnAllowanceMustBeWhatItsTextSays) {
    DefStage& stage = data().mStageDefs.at(1);
    stage.ChallengeGameStatName = "WORDS_ENDING_IN_S";
    stage.ChallengeAllowedValueExpert = 2;
    // Called after the new name is in place, so that the stage's statistic is set from it and not
    // from the old one.
    stage.setGameStat();
    Problems problems;
    checkContent(data(), assets(), problems);
    // The allowance of 2 can only be compared with a number in the text, so a text without one is
    // itself a complaint.
    EXPECT_THAT(problems.lines(), Contains(HasSubstr("stages, id 1: the text stage_allowed_value_64 names no number")));
}

} // namespace
} // namespace runevale::gamedata
