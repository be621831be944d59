#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Towards zero, wrapping modulo 2^32; NaN and the infinities give 0. A plain cast is undefined for those.
int toInt(double value);

/// `a + b`, wrapping at 32 bits.
int wrappingAdd(int a, int b);

/// The nearest whole number; halves go upwards, so -2.5 gives -2.
double roundHalfUp(double value);

/// The shortest text that reads back as `value`: no ".0", an exponent only from 1e21 and below 1e-6, never a locale.
std::string numberToText(double value);

/// `value` with exactly `decimals` digits after the point; exact halves go away from zero.
std::string numberToFixedText(double value, int decimals);

/// Reads the whole text (decimal, "0x" hexadecimal or "Infinity"; white space around it is ignored).
/// A blank text gives 0 and anything else that is not a number gives NaN.
double textToNumber(std::string_view text);

/// `toInt(textToNumber(text))`: "12.7" gives 12, "12abc" gives 0.
int textToInt(std::string_view text);

} // namespace engine
