/*
 * Pins down the conversions between numbers and text, and the handling of text as UTF-8, with
 * tables of inputs and exact results. The cases sit at the edges where standard library functions
 * or simple arithmetic would answer differently: wrapping, ties, exponents, partly numeric text
 * and broken byte sequences.
 */
#include "engine/data/Numbers.h"
#include "engine/data/Text.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

using testing::ElementsAre;

constexpr double INFINITE = std::numeric_limits<double>::infinity();

TEST(Numbers, RealsBecomeIntegersTowardsZeroAndWrap) {
    // Values wrap modulo 2^32: 4294967301.5 is 2^32 + 5.5 and gives 5. 1e300 is a multiple of
    // 2^32, so it gives 0, as do infinity and NaN.
    const std::pair<double, int> cases[] = {{12.9, 12},        {-12.9, -12},        {2147483648.0, -2147483647 - 1},
                                            {4294967301.5, 5}, {-4294967301.0, -5}, {1e300, 0},
                                            {INFINITE, 0},     {std::nan(""), 0}};
    for (const auto& [real, integer] : cases)
        EXPECT_EQ(toInt(real), integer) << real;
    EXPECT_EQ(roundHalfUp(-2.5), -2);
    EXPECT_EQ(roundHalfUp(2.5), 3);
    // Adding 0.5 to this value rounds to exactly 1.0 in a double, so a plain floor(x + 0.5) would
    // return 1.
    EXPECT_EQ(roundHalfUp(0.49999999999999994), 0);
}

TEST(Numbers, TextIsTheShortestThatReadsBack) {
    const std::pair<double, const char*> cases[] = {{5, "5"},
                                                    {-0.0, "0"},
                                                    {-1.5, "-1.5"},
                                                    {1200, "1200"},
                                                    {0.1 + 0.2, "0.30000000000000004"},
                                                    {1e20, "100000000000000000000"},
                                                    {1e21, "1e+21"},
                                                    {1e-6, "0.000001"},
                                                    {1.5e-7, "1.5e-7"},
                                                    {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
                                                    {-INFINITE, "-Infinity"}};
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(numberToText(number), text);
        // Negative zero loses its sign in the text, but the check holds because 0 and -0.0 compare
        // equal.
        EXPECT_EQ(textToNumber(text), number);
    }
    EXPECT_EQ(numberToFixedText(2, 2), "2.00");
    // 2.125 is exact in binary, a true tie, and goes up. 1.005 is stored slightly below its
    // decimal value, so it goes down.
    EXPECT_EQ(numberToFixedText(2.125, 2), "2.13");
    EXPECT_EQ(numberToFixedText(1.005, 2), "1.00");
}

TEST(Numbers, TextIsReadWholeOrNotAtAll) {
    const std::pair<const char*, double> numbers[] = {{"", 0},      {" \t7 ", 7},        {"+.5", 0.5},
                                                      {"0x1F", 31}, {"1e999", INFINITE}, {"1e-999", 0}};
    for (const auto& [text, number] : numbers)
        EXPECT_EQ(textToNumber(text), number) << text;
    // One stray character makes the whole text NaN. The check uses isnan because NaN equals
    // nothing, itself included.
    for (const char* text : {"12abc", "1 2", "1,5", "-", "--1", "+-1", "1e", "0x", "inf", "nan"})
        EXPECT_TRUE(std::isnan(textToNumber(text))) << text;
}

TEST(Text, SplitsAndReplacesWithoutLosingPieces) {
    // Four separators give five pieces, empty ones at both ends included. An empty separator
    // splits into characters, so the two bytes of "é" stay together.
    EXPECT_THAT(split(",a,,b,", ","), ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(split("", ","), ElementsAre(""));
    EXPECT_THAT(split("aé", ""), ElementsAre("a", "é"));
    EXPECT_EQ(replaceFirst("[v] and [v]", "[v]", "1"), "1 and [v]");
    // Inserted text must not be searched again, or this replacement would never end.
    EXPECT_EQ(replaceAll("a-a", "a", "aa"), "aa-aa");
}

TEST(Text, CountsAndCasesCharactersRatherThanBytes) {
    const std::string text = "aé—😀";
    EXPECT_EQ(utf8Length(text), 4);
    EXPECT_EQ(encodeUtf8(decodeUtf8(text)), text);
    // The signs ÷ and × stand among the accented letters, 32 apart like a letter and its capital,
    // so shifting the whole range would turn one into the other.
    EXPECT_EQ(toUpper("café ÷ [ß]"), "CAFÉ ÷ [ß]");
    EXPECT_EQ(toLower("CAFÉ × @"), "café × @");
    // An overlong form, a surrogate and a sequence cut short each become one replacement
    // character. The literal is split because "\x80a" would be read as a single escape.
    EXPECT_EQ(decodeUtf8("\xC0\x80"
                         "a\xED\xA0\x80\xE2\x80"),
              U"\uFFFDa\uFFFD\uFFFD");
}

} // namespace
} // namespace engine
