#pragma once

#include <string>

namespace runevale {

class WordDetails;

/// One of the rules by which an enemy takes more, less or no damage from certain words.
class ModifierRule {
public:
    enum class Effect { None, Multiply, Zero };
    /// What a rule's second and third values stand for. The first is always its multiplier.
    enum class Values { Unused, Count, Letter, TwoLetters };
    using Test = bool (*)(const WordDetails& word, double value2, double value3);

    constexpr ModifierRule(Effect effect, Values values, Test test) : mEffect(effect), mValues(values), mTest(test) {}

    /// Null when no rule has that id.
    static const ModifierRule* find(int id);

    Effect effect() const { return mEffect; }
    Values values() const { return mValues; }

    int apply(int damage, const WordDetails& word, double value1, double value2, double value3) const;
    /// Fills "[value2]" and "[value3]", where the rule has a use for them.
    std::string fillValues(std::string text, double value2, double value3) const;

private:
    Effect mEffect;
    Values mValues;
    Test mTest;
};

} // namespace runevale
