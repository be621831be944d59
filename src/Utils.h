#pragma once

#include "Common.h"

#include <chrono>
#include <ranges>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace runevale {

/// Logging, chance, and small helpers for numbers and texts that every part of the game uses.
class Utils {
public:
    static void logInfo(std::string_view text);
    static void logWarning(std::string_view text);
    /// For a broken contract: logs the text and throws it as an `Error`, which ends play.
    [[noreturn]] static void logError(std::string_view text);
    /// Writes to the debug output only, leaving the log buffer alone.
    static void trace(std::string_view line);
    /// The name of an object's class without its namespace, for log lines: `typeName(typeid(*popup))`.
    static std::string typeName(const std::type_info& type);

    /// A real from 0 up to but not including 1, from the runtime's random source.
    static double random();
    /// One of minValue .. maxValue - 1; minValue when that range is empty.
    static int randomIntFromRange(int minValue, int maxValue);
    static int randomIntFromRangeInclusive(int minValue, int maxValue);
    static double randomNumberFromRange(double minValue, double maxValue);
    /// A roll against a whole percentage: any fraction of `chance` is dropped.
    static bool chanceRoll(double chance = 50);
    /// A roll against a probability from 0 to 1.
    static bool chanceRollNumber(double chance = 0.5);

    /// Draws from a list of pointers by their `WeightedChance`, skipping null ones; null when there is nothing to draw.
    template <std::ranges::forward_range List>
    static std::ranges::range_value_t<List> weightedChanceSelect(const List& objects) {
        return weightedChanceSelect(objects, [](const auto& object) { return object->WeightedChance; });
    }

    /// The same draw, for elements that keep their weight elsewhere. The walk favours the first weighted element by one
    /// draw at the cost of the last; the game data is balanced for that.
    template <std::ranges::forward_range List, class WeightOf>
    static std::ranges::range_value_t<List> weightedChanceSelect(const List& objects, WeightOf weightOf) {
        int total = 0;
        for (const auto& object : objects)
            if (object && weightOf(object) > 0)
                total += weightOf(object);

        int draw = randomIntFromRange(0, total);
        std::ranges::range_value_t<List> chosen{};
        for (const auto& object : objects) {
            if (!object)
                continue;
            chosen = object;
            const int weight = weightOf(object);
            if (weight <= 0)
                continue;
            if (draw <= weight)
                break;
            draw -= weight;
        }
        return chosen;
    }

    template <std::ranges::random_access_range List>
    static List& arrayShuffleFisherYates(List& list) {
        for (int count = static_cast<int>(std::ranges::size(list)); count > 0; --count)
            std::swap(list[count - 1], list[randomIntFromRange(0, count)]);
        return list;
    }

    /// Unlike `std::clamp` this allows min > max: the lower bound is tested first.
    static double clamp(double value, double min, double max);
    static double lerp(double start, double end, double fraction);
    /// A point on an edge is outside.
    static bool collisionTestPointRectangle(double x, double y, double left, double right, double top, double bottom);

    /// "MM:SS"
    static std::string formatTimeMinutesAndSeconds(double timeInSeconds);
    /// "HHH:MM:SS"
    static std::string formatTimeHoursMinutesAndSeconds(double timeInSeconds);
    /// "2024-03-09 17:05:00.250", in UTC.
    static std::string getIsoFormattedDate(std::chrono::system_clock::time_point date);
    /// The present time as "20240309_170500", in UTC.
    static std::string getIsoFormattedDateImageFilename();
    static std::string lengthenStringFromRight(std::string_view text, int newLength, std::string_view fill = " ");
    static std::string lengthenStringFromLeft(std::string_view text, int newLength, std::string_view fill = " ");
    /// Fills "[click]" and "[click_capital]" with the wording for a mouse or for a finger.
    static std::string replaceClickText(std::string text);

    /// How long a "continue" label's pulse takes to fade out, and again to come back.
    static constexpr double CONTINUE_LABEL_PULSE_SECONDS = 1;

    /// Makes a "continue" label pulse on the global clock, until the label is disposed or the tween removed.
    static Tween& createContinueLabelTween(DisplayObject& target);
    /// The same pulse, down to `dimAlpha` rather than the label's own.
    static Tween& createContinueLabelTween(DisplayObject& target, double dimAlpha);
    /// Points a path below "assets/img/" at the pictures of this device's density.
    static std::string getFilePath(std::string_view imageName);
};

} // namespace runevale
