/*
 * Turns log calls into stamped lines for the debug output and the `DebugManager`, and supplies the
 * game's chance, time and text helpers. The chance helpers all draw through `random()`, so they
 * share the runtime's one sequence and need a runtime to exist, while logging works without one.
 * Longer time formats are built from shorter ones, and both date formats go through `inUtc`.
 */
#include "Utils.h"

#include "Constants.h"
#include "Localize.h"
#include "engine/data/Error.h"
#include "engine/data/Numbers.h"
#include "engine/data/Text.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Juggler.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Runtime.h"
#include "framework/DebugManager.h"

#include <cxxabi.h>
#include <fmt/chrono.h>

namespace runevale {
namespace {

constexpr double SECONDS_PER_MINUTE = 60;
constexpr double SECONDS_PER_HOUR = 3600;
constexpr double CONTINUE_LABEL_DIM_ALPHA = 0.3;

// Before the runtime exists there is no clock, so such lines carry the time 0.000. At 12345
// milliseconds the stamp reads 12.345.
void writeToLog(std::string_view prefix, std::string_view text) {
    const double seconds = Runtime::exists() ? runtime().host().milliseconds() / 1000 : 0;
    // On the stack, because evaluating a word logs, and that happens at every key and touch.
    fmt::memory_buffer buffer;
    fmt::format_to(std::back_inserter(buffer), "[{} {:.3f} - {}{}]", Constants::GAME_VERSION, seconds, prefix, text);
    // A view into `buffer`, so it is valid only until this function returns.
    const std::string_view line(buffer.data(), buffer.size());
    Utils::trace(line);
    DebugManager::getInstance().addDebugText(line);
}

std::tm inUtc(std::chrono::system_clock::time_point date) {
    return fmt::gmtime(std::chrono::system_clock::to_time_t(date));
}

// Gives only the filling, counted in characters rather than bytes: "42" to length 5 with "0"
// yields "000". A text that is long enough yields nothing and is never cut.
std::string padding(std::string_view text, int newLength, std::string_view fill) {
    std::string result;
    for (int length = utf8Length(text); length < newLength; ++length)
        result += fill;
    return result;
}

} // namespace

void Utils::logInfo(std::string_view text) {
    writeToLog("", text);
}

void Utils::logWarning(std::string_view text) {
    writeToLog("@@@ WARNING @@@ ", text);
}

void Utils::logError(std::string_view text) {
    // Logged before the throw, so the text is on record even if a caller catches the error.
    writeToLog("*** ERROR *** ", text);
    throw Error(std::string(text));
}

void Utils::trace(std::string_view line) {
    // Tools use the game's records without a run, and have an output of their own.
    if (Runtime::exists())
        runtime().trace(line);
}

std::string Utils::typeName(const std::type_info& type) {
    // The demangled name is allocated with `malloc`, hence `free` as the deleter. It is null on
    // failure, and the raw name is used then.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = readable ? readable.get() : type.name();
    // "runevale::Shell" becomes "Shell". Without a colon `rfind` gives `npos`, and adding 1 wraps
    // to 0, which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

double Utils::random() {
    return runtime().random().next();
}

int Utils::randomIntFromRange(int minValue, int maxValue) {
    if (maxValue <= minValue)
        return minValue;
    // The range is computed as a double, so distant bounds cannot overflow an int. For 3 and 7, a
    // draw of 0.5 gives 3 + 0.5 * 4 = 5.
    return toInt(minValue + random() * (static_cast<double>(maxValue) - minValue));
}

int Utils::randomIntFromRangeInclusive(int minValue, int maxValue) {
    return randomIntFromRange(minValue, wrappingAdd(maxValue, 1));
}

double Utils::randomNumberFromRange(double minValue, double maxValue) {
    if (maxValue <= minValue)
        return minValue;
    return random() * (1000 * maxValue - 1000 * minValue) / 1000 + minValue;
}

bool Utils::chanceRoll(double chance) {
    // 25.7 counts as 25 and 0.9 as 0. Results that are certain, at 0 or below and from 100 up, use
    // no random number.
    const double percent = std::trunc(chance);
    return percent > 0 && (percent >= 100 || random() * 100 < percent);
}

bool Utils::chanceRollNumber(double chance) {
    return chance > 0 && (chance >= 1 || random() < chance);
}

double Utils::clamp(double value, double min, double max) {
    return value < min ? min : value > max ? max : value;
}

double Utils::lerp(double start, double end, double fraction) {
    return start + (end - start) * fraction;
}

bool Utils::collisionTestPointRectangle(double x, double y, double left, double right, double top, double bottom) {
    return x > left && y > top && x < right && y < bottom;
}

std::string Utils::formatTimeMinutesAndSeconds(double timeInSeconds) {
    // Minutes do not roll over into hours: 3725 seconds give "62:05".
    const int minutes = toInt(timeInSeconds / SECONDS_PER_MINUTE);
    return fmt::format("{:02}:{:02}", minutes, toInt(timeInSeconds - SECONDS_PER_MINUTE * minutes));
}

std::string Utils::formatTimeHoursMinutesAndSeconds(double timeInSeconds) {
    // Only the rest after whole hours is passed on: 3725 seconds leave 125, which gives
    // "001:02:05".
    const int hours = toInt(timeInSeconds / SECONDS_PER_HOUR);
    return fmt::format("{:03}:{}", hours, formatTimeMinutesAndSeconds(timeInSeconds - SECONDS_PER_HOUR * hours));
}

std::string Utils::getIsoFormattedDate(std::chrono::system_clock::time_point date) {
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::milliseconds>(date.time_since_epoch());
    // `inUtc` carries whole seconds only, so the milliseconds are added from the original time.
    return fmt::format("{:%Y-%m-%d %H:%M:%S}.{:03}", inUtc(date), sinceEpoch.count() % 1000);
}

std::string Utils::getIsoFormattedDateImageFilename() {
    const std::chrono::milliseconds sinceEpoch(runtime().host().utcMilliseconds());
    return fmt::format("{:%Y%m%d_%H%M%S}", inUtc(std::chrono::system_clock::time_point(sinceEpoch)));
}

std::string Utils::lengthenStringFromRight(std::string_view text, int newLength, std::string_view fill) {
    return std::string(text) + padding(text, newLength, fill);
}

std::string Utils::lengthenStringFromLeft(std::string_view text, int newLength, std::string_view fill) {
    return padding(text, newLength, fill).append(text);
}

std::string Utils::replaceClickText(std::string text) {
    const std::string token = Constants::IS_DESKTOP ? "click_desktop" : "click_mobile";
    return fillPlaceholders(std::move(text),
                            {{"[click]", Localize(token)}, {"[click_capital]", Localize(token + "_capital")}});
}

Tween& Utils::createContinueLabelTween(DisplayObject& target) {
    return createContinueLabelTween(target, CONTINUE_LABEL_DIM_ALPHA);
}

Tween& Utils::createContinueLabelTween(DisplayObject& target, double dimAlpha) {
    return juggler()
        .tween(target, CONTINUE_LABEL_PULSE_SECONDS)
        .alpha(dimAlpha)
        .ease(Ease::In)
        .repeat(Tween::FOREVER, true);
}

std::string Utils::getFilePath(std::string_view imageName) {
    // Only the first "/img/" is extended, and no slash is added after the directory:
    // `DirectoryName` has to bring its own.
    return replaceFirst(imageName, "/img/", "/img/" + Constants::DEVICE_DEF.DirectoryName);
}

} // namespace runevale
