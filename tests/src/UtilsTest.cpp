/*
 * Tests the helpers for random choices, time formats, logging and localised texts. A StageDriver
 * provides the runtime with a clock that tests can set, and FixedRandom replaces its random source
 * so that each outcome can be worked out by hand. The text test runs the same file twice, the
 * second time with a debugger reported.
 */
#include "Utils.h"

#include "Globals.h"
#include "Localize.h"
#include "engine/data/Error.h"
#include "engine/runtime/Random.h"
#include "framework/DebugManager.h"
#include "tests/support/engine/StageDriver.h"

#include <gmock/gmock.h>

namespace runevale {
namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;

// Gives the same number at every call, so a helper that draws several times, such as the shuffle,
// is predictable too.
struct FixedRandom : Random {
    explicit FixedRandom(double value) : Random(0), value(value) {}
    double next() override { return value; }
    double value;
};

class UtilsTest : public testing::Test {
protected:
    static void nextRandomIs(double value) { runtime().setRandom(std::make_shared<FixedRandom>(value)); }

    /// How many of all possible draws pick each weight.
    static std::vector<int> winsOf(const std::vector<int>& weights, int numDraws) {
        // The list begins with a null entry that the draw has to skip, since the lambda below
        // dereferences whatever it is given.
        std::vector<const int*> list{nullptr};
        for (const int& weight : weights)
            list.push_back(&weight);
        std::vector<int> wins(weights.size());
        for (int draw = 0; draw < numDraws; ++draw) {
            // Takes the middle of each equal slice of 0 to 1, so ten draws use 0.05, 0.15 and so
            // on up to 0.95.
            nextRandomIs((draw + 0.5) / numDraws);
            // The chosen pointer points into `weights`, so subtracting the start gives its index.
            ++wins.at(Utils::weightedChanceSelect(list, [](const int* weight) { return *weight; }) - weights.data());
        }
        return wins;
    }

    StageDriver run;
};

TEST_F(UtilsTest, TheWeightedDrawFavoursTheFirstAtTheCostOfTheLast) {
    // An exact share of ten draws would be 3, 5 and 2, but the first weight gains one and the last
    // loses one. With two weights of 1 and two draws, the last gets none.
    EXPECT_THAT(winsOf({3, 5, 2}, 10), ElementsAre(4, 5, 1));
    EXPECT_THAT(winsOf({1, 1}, 2), ElementsAre(2, 0));
    // Zero and negative weights do not win beside a positive one. If no weight is positive, as in
    // the next case, the last entry is taken.
    EXPECT_THAT(winsOf({0, 4, -3}, 4), ElementsAre(0, 4, 0));
    EXPECT_THAT(winsOf({0, 0}, 1), ElementsAre(0, 1));
}

TEST_F(UtilsTest, RangesAndRollsKeepToTheirBounds) {
    nextRandomIs(0.999);
    // The upper bound is excluded: 2 + floor(0.999 * 3) = 4. The inclusive form has four values to
    // choose from and reaches 5. A reversed range returns its first argument.
    EXPECT_EQ(Utils::randomIntFromRange(2, 5), 4);
    EXPECT_EQ(Utils::randomIntFromRange(5, 2), 5);
    EXPECT_EQ(Utils::randomIntFromRangeInclusive(2, 5), 5);
    // 0.999 is 99.9 percent, which is below 99.95, and the roll still fails, so fractions of a
    // percent do not count here. In the same way 0.9 fails on the lowest possible draw, while
    // chanceRollNumber accepts 0.001.
    EXPECT_FALSE(Utils::chanceRoll(99.95));
    EXPECT_TRUE(Utils::chanceRoll(100));
    nextRandomIs(0);
    EXPECT_FALSE(Utils::chanceRoll(0.9));
    EXPECT_FALSE(Utils::chanceRoll(-5));
    EXPECT_TRUE(Utils::chanceRollNumber(0.001));
    std::vector list{1, 2, 3};
    // With every draw 0, the last element swaps with the first, giving 3, 2, 1, and then the
    // second swaps with the first, giving 2, 3, 1.
    EXPECT_THAT(Utils::arrayShuffleFisherYates(list), ElementsAre(2, 3, 1));
}

TEST_F(UtilsTest, TimesAreCutAndPadded) {
    EXPECT_EQ(Utils::formatTimeMinutesAndSeconds(59.99), "00:59");
    EXPECT_EQ(Utils::formatTimeMinutesAndSeconds(6000), "100:00");
    EXPECT_EQ(Utils::formatTimeHoursMinutesAndSeconds(3725.7), "001:02:05");
    // 86,461,007 ms is one day of 86,400,000 ms plus 61,007 ms, which is 1 minute, 1 second and 7
    // ms.
    EXPECT_EQ(Utils::getIsoFormattedDate(std::chrono::system_clock::time_point(std::chrono::milliseconds(86'461'007))),
              "1970-01-02 00:01:01.007");
    EXPECT_EQ(Utils::getIsoFormattedDateImageFilename(), "20270115_080000");
}

TEST_F(UtilsTest, TheLogKeepsItsLastFiftyLinesNewestFirst) {
    run.host().elapsedMilliseconds = 12345.6;
    // With the error there are 53 lines, so 1, 2 and 3 drop out and 4 is the oldest left. The time
    // of 12345.6 ms is rounded to 12.346 seconds.
    for (int line = 1; line <= 52; ++line)
        Utils::logWarning(std::to_string(line));
    EXPECT_THAT([] { Utils::logError("broken"); }, ThrowsMessage<Error>("broken"));

    const std::string log = DebugManager::getInstance().debugLogMessages();
    EXPECT_THAT(log,
                testing::StartsWith("[2.6.3 12.346 - *** ERROR *** broken]\n[2.6.3 12.346 - @@@ WARNING @@@ 52]\n"));
    EXPECT_THAT(log, testing::EndsWith("@@@ 4]\n"));
}

TEST_F(UtilsTest, TextsAreReadAsTheirFileWritesThem) {
    // The rows mix both line endings and include a blank token, an unused third column, a
    // written-out \n and a repeated token. Outer quotes are removed but doubled ones inside stay
    // doubled, and the later of two equal tokens wins.
    const std::string_view file = "Token,String\r\n , \r\nthanks, \"Thanks, [n] and [n]\" ,unused\r\nlines,a\\nb\r"
                                  "empty,\"\"\rquoted,\"say \"\"hi\"\" now\"\rtwice,first\rtwice,second";
    Globals::initLocalizationData(asBytes(file));
    EXPECT_EQ(Localize("thanks", {{"[n]", 2.5}}), "Thanks, 2.5 and [n]");
    EXPECT_EQ(Localize("lines"), "a\nb");
    EXPECT_EQ(Localize("empty"), "");
    EXPECT_EQ(Localize("quoted"), "say \"\"hi\"\" now");
    EXPECT_EQ(Localize("twice"), "second");
    EXPECT_EQ(Localize("Token"), "<Token>");

    RuntimeOptions debugging = StageDriver::defaultOptions();
    // With a debugger attached, the repeated token that was accepted above becomes an error.
    debugging.device.isDebugger = true;
    run.beginRun(debugging);
    EXPECT_THAT([&] { Globals::initLocalizationData(asBytes(file)); },
                ThrowsMessage<Error>(testing::HasSubstr("token [twice] with value [second]")));
}

} // namespace
} // namespace runevale
