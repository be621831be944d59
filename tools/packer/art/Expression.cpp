#include "tools/packer/art/Expression.h"

#include "engine/data/Numbers.h"
#include "engine/data/Text.h"

#include <cmath>
#include <fmt/format.h>
#include <numbers>

namespace packer {
namespace {

constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;

/// Looks random, but is the same on every run.
double scatter(double seed) {
    auto bits = std::uint64_t(std::llround(seed * 1000)) + 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return std::ldexp(double((bits ^ (bits >> 31)) >> 11), -53);
}

const std::map<std::string_view, double (*)(double)> FUNCTIONS{
    {"sin", [](double degrees) { return std::sin(degrees * RADIANS_PER_DEGREE); }},
    {"cos", [](double degrees) { return std::cos(degrees * RADIANS_PER_DEGREE); }},
    {"abs", [](double value) { return std::abs(value); }},
    {"floor", [](double value) { return std::floor(value); }},
    {"rand", scatter},
};

class Calculator {
public:
    Calculator(std::string_view text, const Variables& variables, const Place& place)
        : mText(text), mRest(text), mVariables(variables), mPlace(place) {}

    double evaluate() {
        const double value = sum();
        if (!mRest.empty() || !std::isfinite(value))
            fail("it is not arithmetic with a finite result");
        return value;
    }

private:
    double sum() {
        for (double value = product();;) {
            if (take('+'))
                value += product();
            else if (take('-'))
                value -= product();
            else
                return value;
        }
    }

    double product() {
        for (double value = factor();;) {
            if (take('*'))
                value *= factor();
            else if (take('/'))
                value /= factor();
            else if (take('%'))
                value = std::fmod(value, factor());
            else
                return value;
        }
    }

    double factor() {
        if (take('-'))
            return -factor();
        if (take('(')) {
            const double value = sum();
            if (!take(')'))
                fail("a bracket is not closed");
            return value;
        }
        const std::string_view word = mRest.substr(0, mRest.find_first_of("+-*/%() "));
        mRest.remove_prefix(word.size());
        if (const auto variable = mVariables.find(word); variable != mVariables.end())
            return parseNumber(variable->second, mPlace);
        if (const auto function = FUNCTIONS.find(word); function != FUNCTIONS.end())
            return function->second(factor());
        const double value = engine::textToNumber(word);
        if (word.empty() || std::isnan(value))
            fail(fmt::format("'{}' is unknown", word));
        return value;
    }

    bool take(char symbol) {
        while (mRest.starts_with(' '))
            mRest.remove_prefix(1);
        if (!mRest.starts_with(symbol))
            return false;
        mRest.remove_prefix(1);
        return true;
    }

    [[noreturn]] void fail(std::string_view reason) const { mPlace.fail(fmt::format("in {{{}}}: {}", mText, reason)); }

    std::string_view mText;
    std::string_view mRest;
    const Variables& mVariables;
    const Place& mPlace;
};

std::string valueOf(std::string_view field, const Variables& variables, const Place& place) {
    if (const auto variable = variables.find(field); variable != variables.end())
        return variable->second;
    const std::size_t colon = field.find(':');
    const double value = Calculator(field.substr(0, colon), variables, place).evaluate();
    if (colon == field.npos)
        return shortNumber(value);
    return fmt::format("{:0{}}", std::lround(value), int(parseNumber(field.substr(colon + 1), place)));
}

void appendItem(std::vector<std::string>& values, const std::string& item, const Place& place) {
    const std::vector<std::string> ends = engine::split(item, "..");
    if (ends.size() != 2 || ends[0].empty() || ends[1].empty()) {
        values.push_back(item);
        return;
    }
    const bool letters = std::isalpha(static_cast<unsigned char>(ends[0][0]));
    const int first = letters ? ends[0][0] : engine::toInt(parseNumber(ends[0], place));
    const int last = letters ? ends[1][0] : engine::toInt(parseNumber(ends[1], place));
    const int step = first <= last ? 1 : -1;
    for (int value = first; value != last + step; value += step)
        values.push_back(letters ? std::string(1, char(value)) : std::to_string(value));
}

} // namespace

std::string substitute(std::string_view text, const Variables& variables, const Place& place) {
    std::string result;
    for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{')) {
        const std::size_t close = text.find('}', open);
        if (close == text.npos)
            place.fail("a '{' is not closed");
        result += text.substr(0, open);
        result += valueOf(text.substr(open + 1, close - open - 1), variables, place);
        text.remove_prefix(close + 1);
    }
    return result += text;
}

std::vector<Variables> loopRounds(std::string_view loop, const Variables& outer, const Place& place) {
    std::vector<Variables> rounds;
    for (const std::string& list : splitWords(engine::trim(substitute(loop, outer, place)), ";")) {
        const std::size_t equals = list.find('=');
        if (equals == list.npos)
            place.fail(fmt::format("'{}' should read name=values", list));
        const std::string name = engine::trim(list.substr(0, equals));
        std::vector<std::string> values;
        for (const std::string& item : engine::split(list.substr(equals + 1), ","))
            appendItem(values, engine::trim(item), place);
        if (rounds.empty())
            rounds.assign(values.size(), outer);
        if (values.size() != rounds.size())
            place.fail(fmt::format("'{}' has {} values, the list before it {}", name, values.size(), rounds.size()));
        for (std::size_t i = 0; i < values.size(); ++i)
            rounds[i][name] = values[i];
    }
    return rounds;
}

std::string shortNumber(double value) {
    return engine::numberToText(std::round(value * 1e4) / 1e4 + 0.0);
}

} // namespace packer
