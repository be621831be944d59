/*
 * Converts between doubles, ints and text in a way that no locale affects. The public text
 * functions settle the sign, zero and NaN and leave the digits to two helpers that work on
 * unsigned input. Text that is no number becomes NaN in textToNumber, which toInt then turns into
 * 0 for textToInt.
 */
#include "engine/data/Numbers.h"

#include "engine/data/Text.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

constexpr double TWO_TO_THE_32 = 4294967296.0;
constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr double INFINITE = std::numeric_limits<double>::infinity();
constexpr int MAX_PLAIN_EXPONENT = 20;
constexpr int MIN_PLAIN_EXPONENT = -6;

// Needs a finite value above zero. It takes the shortest scientific form apart and places the
// point itself: 1234.5 arrives as 1.2345e+03, so the digits 12345 get their point after the
// fourth.
std::string positiveToText(double value) {
    char buffer[32];
    const char* end = std::to_chars(buffer, std::end(buffer), value, std::chars_format::scientific).ptr;
    const std::string_view scientific(buffer, end - buffer);
    const std::size_t mark = scientific.find('e');
    const int exponent = std::stoi(std::string(scientific.substr(mark + 1)));
    if (exponent > MAX_PLAIN_EXPONENT || exponent < MIN_PLAIN_EXPONENT)
        return fmt::format("{}e{:+}", scientific.substr(0, mark), exponent);

    std::string digits = replaceFirst(scientific.substr(0, mark), ".", "");
    // For 0.00015 the exponent is -4, so three zeros go between the point and the digits 15.
    if (exponent < 0)
        return "0." + std::string(-exponent - 1, '0') + digits;
    const std::size_t wholeDigits = exponent + 1;
    if (digits.size() > wholeDigits)
        return digits.insert(wholeDigits, ".");
    digits.resize(wholeDigits, '0');
    return digits;
}

double unsignedToNumber(std::string_view text) {
    if (text == "Infinity")
        return INFINITE;
    const bool hexadecimal = text.starts_with("0x") || text.starts_with("0X");
    if (hexadecimal)
        text.remove_prefix(2);
    // The parser alone would also take names such as "inf", and fractions in hexadecimal. A minus
    // in front is a second sign here, since the caller has removed the first.
    const std::string_view allowed = hexadecimal ? "0123456789abcdefABCDEF" : "0123456789.eE+-";
    if (text.find_first_not_of(allowed) != std::string_view::npos || text.starts_with('-'))
        return NOT_A_NUMBER;

    double value = 0;
    const char* last = text.data() + text.size();
    const auto [end, problem] =
        std::from_chars(text.data(), last, value, hexadecimal ? std::chars_format::hex : std::chars_format::general);
    if (end != last || problem == std::errc::invalid_argument)
        return NOT_A_NUMBER;
    // The parser leaves `value` unset in this case, so the exponent's sign decides: 1e-400 gives 0
    // and 1e400 gives infinity.
    if (problem == std::errc::result_out_of_range)
        return contains(text, "-") ? 0 : INFINITE;
    return value;
}

} // namespace

int toInt(double value) {
    // NaN fails this comparison too, and so reaches the check for finite values before any cast.
    if (std::abs(value) <= std::numeric_limits<int>::max())
        return static_cast<int>(value);
    if (!std::isfinite(value))
        return 0;
    // The remainder fits into 64 bits, and narrowing keeps its low 32: 3000000000 gives
    // -1294967296.
    return static_cast<int>(static_cast<std::int64_t>(std::fmod(value, TWO_TO_THE_32)));
}

int wrappingAdd(int a, int b) {
    return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
}

double roundHalfUp(double value) {
    const double below = std::floor(value);
    // Adding 0.5 before the floor would round 0.49999999999999994 up to 1; comparing the fraction
    // does not.
    return value - below >= 0.5 ? below + 1 : below;
}

std::string numberToText(double value) {
    if (std::isnan(value))
        return "NaN";
    if (value < 0)
        return "-" + numberToText(-value);
    if (value == 0)
        return "0";
    return std::isinf(value) ? "Infinity" : positiveToText(value);
}

std::string numberToFixedText(double value, int decimals) {
    if (!std::isfinite(value))
        return numberToText(value);
    // The formatter sends exact halves to the even digit; a value is one exactly when this product is odd.
    const bool exactHalf = std::abs(std::fmod(std::ldexp(value, decimals + 1), 2)) == 1;
    // 0.125 with two decimals gives 0.125 * 8 = 1, which is odd, so the value moves one step from
    // zero and prints as 0.13.
    if (exactHalf)
        value = std::nextafter(value, std::copysign(INFINITE, value));
    return fmt::format("{:.{}f}", value == 0 ? 0.0 : value, decimals);
}

double textToNumber(std::string_view text) {
    const std::string trimmed = trim(text);
    if (trimmed.empty())
        return 0;
    const bool negative = trimmed.front() == '-';
    const bool hasSign = negative || trimmed.front() == '+';
    const double magnitude = unsignedToNumber(std::string_view(trimmed).substr(hasSign ? 1 : 0));
    return negative ? -magnitude : magnitude;
}

int textToInt(std::string_view text) {
    return toInt(textToNumber(text));
}

} // namespace engine
