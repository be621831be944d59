/*
 * Tests how the game's definition tables are read from a spreadsheet workbook and from the
 * compressed serialised file, and how they are checked and indexed. Small workbooks are put
 * together as XML text by cell(), sheet() and readSheets(), so a test can state a few rows and
 * inspect the records they produce. The later tests edit the fixture's own data and call
 * finalInit() again, which rebuilds the lookups from the changed tables.
 */
#include "engine/data/AmfWriter.h"
#include "engine/data/Files.h"
#include "engine/data/Xml.h"
#include "engine/data/Zlib.h"
#include "framework/DefDataAuditor.h"
#include "framework/DefSheets.h"
#include "tests/src/GameDataFixture.h"

#include <fmt/format.h>

namespace runevale {
namespace {

using testing::ElementsAre;
using testing::Field;
using Cells = std::vector<std::string>;

// The value goes into the XML as it is, so it must not contain characters that need escaping.
std::string cell(std::string_view type, std::string_view value) {
    return fmt::format(R"(<Cell><Data ss:Type="{}">{}</Data></Cell>)", type, value);
}

std::string text(std::string_view value) {
    return cell("String", value);
}

std::string number(double value) {
    return cell("Number", fmt::format("{}", value));
}

// The header holds plain column names, while the rows hold finished cell markup from text(),
// number() or cell(). The header becomes the first row, which is why an error in the first record
// is reported for row 2. Both arguments are taken by value because they are changed here.
std::string sheet(std::string_view name, Cells header, std::vector<Cells> rows) {
    std::ranges::transform(header, header.begin(), text);
    rows.insert(rows.begin(), header);
    std::string xml;
    for (const Cells& row : rows)
        xml += fmt::format("<Row>{}</Row>", fmt::join(row, ""));
    return fmt::format(R"(<Worksheet ss:Name="{}"><Table><Column/>{}</Table></Worksheet>)", name, xml);
}

// Reads the records without calling finalInit(), so a test can look at them by id but should not
// use lookups that finalInit() builds.
DefDataManager readSheets(const std::string& sheets) {
    DefDataManager data;
    data.initialize(
        XmlDocument(R"(<Workbook xmlns="urn:s" xmlns:ss="urn:s"><Styles/>)" + sheets + "</Workbook>", "test"));
    return data;
}

using GameData = GameDataFixture;

TEST_F(GameData, TheWorkbookAndTheSerialisedFileGiveEqualRegistriesWithEverySheetFilled) {
    DefDataManager fromWorkbook;
    fromWorkbook.initialize(XmlDocument(readFile(assets() / "exclude_from_package/data/gamedata.xml"), "gamedata"));
    fromWorkbook.finalInit();

    EXPECT_EQ(fromWorkbook.serialize(), data().serialize());
    for (const auto& [id, stage] : fromWorkbook.getStageDefs()) {
        EXPECT_EQ(stage.timelineData().Timeline, data().getStageDef(id).timelineData().Timeline);
        EXPECT_EQ(stage.challengeDetails(), data().getStageDef(id).challengeDetails());
    }
    // The first function receives the tables of records. The second receives the enemies that own
    // a sheet of skills, because skills are stored inside their enemy, and it checks that enemy 1
    // has some.
    forEachSheet(
        data(), [](std::string_view name, const auto& table) { EXPECT_FALSE(table.empty()) << name; },
        [](std::string_view name, const auto& enemies) { EXPECT_FALSE(enemies.at(1).SkillDefs.empty()) << name; });
}

TEST_F(GameData, CellsAreTakenByPositionAndConvertedToTheirField) {
    // Both numbered rows use id 7, and the second replaces the first. The third has a blank id and
    // a note, so it makes no record. The last three sheets must be passed over without an error.
    const DefDataManager read = readSheets(
        sheet("stages",
              {"DefId", "#Note", "PosX", "StagesUnlocked", "AutoUnlock", "ChallengeDisableSwapping", "SpecialUnlocks"},
              {{number(7), text("replaced by the next"), number(1)},
               {text("7"), cell("DateTime", ""), R"(<Cell ss:Index="9"><Data ss:Type="Number">-12.9</Data></Cell>)",
                number(5), text("false"), cell("Boolean", "TRUE"), text(R"( a\nb\nc )")},
               {"<Cell/>", text("a remark alone makes no record")}}) +
        sheet("spells # old", {"DefId"}, {{number(1)}}) + sheet("Spells", {"DefId"}, {{number(1)}}) +
        sheet("MySheet", {"DefId"}, {{cell("Error", "")}}));

    ASSERT_EQ(read.getStageDefs().size(), 1u);
    const DefStage& stage = read.getStageDef(7);
    // The cell is the third in its row, so it belongs to PosX even though its ss:Index says 9. The
    // fraction is cut off towards zero, from -12.9 to -12.
    EXPECT_EQ(stage.PosX, -12);
    EXPECT_EQ(stage.StagesUnlocked, "5");
    // The kind of cell matters: the text "false" turns the flag on, while a Boolean cell holding
    // TRUE leaves the next one off.
    EXPECT_TRUE(stage.AutoUnlock);
    EXPECT_FALSE(stage.ChallengeDisableSwapping);
    // Spaces at both ends are removed, and only the first written-out \n becomes a line break.
    EXPECT_EQ(stage.SpecialUnlocks, "a\nb\\nc");
    // Sheet names must match exactly, so neither "spells # old" nor "Spells" fills the spell
    // table.
    EXPECT_TRUE(read.getSpellDefs().empty());
}

TEST_F(GameData, SkillsJoinTheirEnemyInAscendingId) {
    const DefDataManager read =
        readSheets(sheet("bosses", {"DefId"}, {{number(3)}}) +
                   sheet("boss_skills", {"DefId", "EnemyDefId"},
                         {{number(9), number(3)}, {number(2), number(3)}, {number(5), number(3)}}));
    const auto id = [](int value) { return Field(&DefEnemySkill::DefId, value); };
    // The rows come in the order 9, 2, 5. Going through the serialised form as well shows that the
    // sorted order 2, 5, 9 is there after a reload.
    EXPECT_THAT(DefDataManager::deserialize(read.serialize())->getBossDef(3).SkillDefs,
                ElementsAre(id(2), id(5), id(9)));
}

TEST_F(GameData, ABadWorkbookStopsTheLoadAndSaysWhy) {
    // Each case pairs a workbook with part of the message it must cause. The "notes" sheet shows
    // that an unreadable cell stops the load even outside a table of records. The upper bound in
    // the last message is the largest double, so MaxUses has in effect no upper limit.
    const std::pair<std::string, std::string> cases[] = {
        {sheet("spells", {"Colour"}, {{number(1)}}), "'spells', row 2: DefSpell has no field named [Colour]"},
        {sheet("notes", {"A"}, {{"<Cell><NamedCell/></Cell>"}}), "unhandled data type: []"},
        {sheet("enemy_skills", {"EnemyDefId"}, {{number(4)}}), "there is no enemy 4"},
        {sheet("enemies", {"DefId"}, {{number(4)}}) +
             sheet("enemy_skills", {"EnemyDefId", "MaxUses"}, {{number(4), number(-2)}}),
         "for enemy 4 has an invalid MaxUses value [-2], must be in range [-1, 1.7976931348623157e+308]"},
    };
    for (const auto& bad : cases)
        EXPECT_THAT([&] { readSheets(bad.first); }, failsWith(bad.second));
}

TEST_F(GameData, TheAuditHoldsEachKindOfSkillToItsRanges) {
    const struct {
        int kind;
        double value1, value2;
        // Null where the audit must accept the skill.
        const char* complaint;
    } cases[] = {{11, 1, 0, "Value1 [1], must be in range [2, 26]"},
                 {12, 1, 1, nullptr},
                 {9, 2, -1, nullptr},
                 {9, 2, 3, "Value2 [3], must be in range [-1, 2]"},
                 {14, 1, 4, nullptr},
                 {14, 1, 5, "Value2 [5]"},
                 {8, 10, -1, "Value1 [10], must be in range [2, 9]"},
                 {16, 0, 0, "Value1 [0]"},
                 {15, 0, 0, nullptr},
                 {99, -5, 0, nullptr}};
    for (const auto& test : cases) {
        DefEnemySkill skill;
        // The cast lets the table use numbers without a named kind. Kind 99 is accepted even with
        // a Value1 of -5.
        skill.SkillTypeDefId = static_cast<EnemySkillType>(test.kind);
        skill.Value1 = test.value1;
        skill.Value2 = test.value2;
        if (test.complaint)
            EXPECT_THAT([&] { DefDataAuditor::auditSkill(skill, 1); }, failsWith(test.complaint));
        else
            EXPECT_NO_THROW(DefDataAuditor::auditSkill(skill, 1)) << test.kind;
    }
}

TEST_F(GameData, TheSerialisedFileMayHoldMoreOrLessButMustBeWhole) {
    const AmfValue spell = AmfObject{"DefSpell", {{"DefId", 1.0}, {"Colour", "red"}}};
    const AmfValue stranger = AmfObject{"DefPet", {{"DefId", 2}}};
    // The file has a table that the manager does not know, and its spell list mixes an undefined
    // value, a spell with an unknown field and an object of another class. Just the spell may come
    // through, with its id 1.0 read as 1.
    const Bytes file = zlibCompress(writeAmf(AmfObject{
        "DefDataManager", {{"mPetDefs", AmfArray{{stranger}}}, {"mSpellDefs", AmfArray{{{}, spell, stranger}}}}}));
    const auto read = DefDataManager::deserialize(file);
    EXPECT_EQ(read->getSpellDefs().size(), 1u);
    EXPECT_EQ(read->getSpellDef(1).DefId, 1);
    // An id without a record is an error, not an empty record.
    EXPECT_THAT([&] { read->getSpellDef(0); }, failsWith("DefDataManager.getSpellDef called with invalid def ID [0]"));

    // The three bad files are one that lacks its last byte, one whose outer object has the wrong
    // class, and one that holds AMF's undefined value.
    for (const Bytes& bad :
         {Bytes(file.begin(), file.end() - 1), zlibCompress(writeAmf(stranger)), zlibCompress(Bytes{0})})
        EXPECT_THAT([&] { DefDataManager::deserialize(bad); }, failsWith("bgamedata.bin"));
}

TEST_F(GameData, AverageGemsAreAFifthOfTheSumOverAvailableEnemies) {
    // A copy and not a reference, because the table is cleared on the next line.
    const DefEnemy model = data().getEnemyDef(1);
    data().mEnemyDefs.clear();
    for (const int gems : {10, 20, 30, 41, 500}) {
        // Each enemy is stored under its gem value, which gives five different keys, and differs
        // from the model in gems and difficulty.
        DefEnemy& enemy = data().mEnemyDefs[gems] = model;
        enemy.BaseGems = gems;
        enemy.Difficulty = gems == 500 ? 2 : 1;
    }
    data().finalInit();
    // 10 + 20 + 30 + 41 = 101, and a fifth of that, cut to a whole number, is 20. The divisor is 5
    // although four enemies count, so a true mean would have been 25. The enemy with 500 gems has
    // difficulty 2 and is left out.
    EXPECT_EQ(data().getAverageEnemyGemsForDifficulty(1), 20);
    EXPECT_EQ(data().getEnemyDefsForDifficultyAndStrength(1, model.Strength).size(), 4u);
    EXPECT_THAT([] { data().getEnemyDefsForDifficultyAndStrength(1, 5); },
                failsWith("mEnemyDifficulties[1][5] is null"));
    EXPECT_THAT([] { data().getBossDefsForDifficulty(2); }, failsWith("mBossDifficulties[2] is null"));

    // Without enemies there is no entry for difficulty 1, so the call throws and does not return
    // 0.
    data().mEnemyDefs.clear();
    data().finalInit();
    EXPECT_THAT([] { data().getAverageEnemyGemsForDifficulty(1); }, failsWith("invalid difficulty def ID [1]"));
}

TEST_F(GameData, WordsAndTipsComeFromTheTextsAsWritten) {
    // The text is split at commas and nothing is trimmed, so the empty word and the space before b
    // are kept. The word écritoires has 10 letters but 11 bytes in UTF-8, so it passes only
    // because the limit counts letters.
    setText("treasure_words_category_1", ",écritoires, b");
    Globals::LocData.erase("loading_tips_13");
    data().finalInit();
    EXPECT_THAT(std::span(data().getTreasureWords()).first(3), ElementsAre("", "écritoires", " b"));
    EXPECT_EQ(data().getLoadingTips().size(), 12u);

    // This word has 11 letters, one more than the limit. The check runs in finalInit(), so
    // changing the text alone does not raise the error.
    setText("treasure_words_category_1", "elevenchars");
    EXPECT_THAT([] { data().finalInit(); }, failsWith("elevenchars which is longer than 10 letters"));
}

} // namespace
} // namespace runevale
