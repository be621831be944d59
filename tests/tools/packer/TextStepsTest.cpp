/*
 * Runs the text, workbook and font steps on small tables and checks the files that the game would
 * load. Each build runs a single step.
 */
#include "tests/tools/packer/PackFixture.h"
#include "tools/packer/text/FontStep.h"
#include "tools/packer/text/TableSteps.h"

#include <pugixml.hpp>

namespace packer {
namespace {

using Texts = PackFixture;

TEST_F(Texts, RecordsAreQuotedAndEndInCarriageReturns) {
    write("text/a.csv", "# note\nplain,One, two\\nthree\n\nquoted,\"Four, five\"\n");
    write("text/more/b.csv", "speech,\"Hi\" and \"bye\"\nempty,\n");
    build(packTexts);

    // Notes and blank lines are dropped and both files end up under one header. Only the first
    // comma separates the token from its text, so "One, two" stays whole. Text that is already
    // quoted gets no second pair of quotes, and straight quotes within a text become curly.
    EXPECT_EQ(packed("data/localizations.eng.csv"),
              "Token,String\r\nplain,\"One, two\\nthree\"\r\nquoted,\"Four, five\"\r\n"
              "speech,\"“Hi” and “bye”\"\r\nempty,\"\"\r\n");
}

TEST_F(Texts, TheWorkbookHasEveryCellWithItsType) {
    write("data/things.csv", "A,B,C,D,E\n-1.5,,TRUE,\"1,2\",a<b\n");
    build(packWorkbook);

    pugi::xml_document workbook;
    ASSERT_TRUE(workbook.load_string(packed("exclude_from_package/data/gamedata.xml").c_str()));
    std::vector<std::string> cells;
    // Row 1 holds the column names, so row 2 is the first record. Its empty cell must become the
    // number 0, and its quoted comma must not split a cell.
    for (const pugi::xpath_node& data : workbook.select_nodes("//Row[2]/Cell/Data"))
        cells.push_back(fmt::format("{} {}", data.node().attribute("ss:Type").value(), data.node().child_value()));
    EXPECT_THAT(cells, testing::ElementsAre("Number -1.5", "Number 0", "Boolean 1", "String 1,2", "String a<b"));
}

TEST_F(Texts, FaultsNameTheirFileAndLine) {
    // Blank lines and notes count as lines, though they make no record.
    expectFaults(packTexts, "text/a.csv",
                 {{"a,one\n\na,two", "3: 'a' is already defined at"},
                  {"no comma", "1: the line should read"},
                  {"a,snow ☃", "1: the fonts lack the character '☃'"}});
    expectFaults(packWorkbook, "data/a.csv",
                 {{"A,B\n# note\n1", "3: the record has 1 cells"}, {"A\n\"open", "2: a quote is not closed"}});
}

TEST_F(Texts, FontsHaveGlyphsOnTheBaselineAndKerning) {
    build(packFonts);

    pugi::xml_document font;
    ASSERT_TRUE(font.load_string(packed("img/1.5x/theme_fonts/basiccomical_no_outline_description.fnt").c_str()));
    // A query that finds nothing gives NaN, which fails each of the comparisons below, so a
    // missing glyph or pair cannot pass as 0.
    const auto number = [&](const char* query) { return pugi::xpath_query(query).evaluate_number(font); };
    EXPECT_EQ(number("//common/@lineHeight"), 22.5);
    // Character 72 is H, which stands on the baseline: its top plus its height must come to the
    // base. Characters 65 and 86 are A and V, whose slopes let them move closer together.
    EXPECT_NEAR(number("//char[@id=72]/@yoffset + //char[@id=72]/@height"), number("//common/@base"), 2);
    EXPECT_LT(number("//kerning[@first=65 and @second=86]/@amount"), 0);
}

} // namespace
} // namespace packer
