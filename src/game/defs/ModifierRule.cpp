/*
 * Decides how a word's traits change the damage an enemy takes, through a constant table of rules.
 * A caller gets a rule from find by its id, then passes apply the damage, the word and three
 * values: value1 is the multiplier, while value2 and value3 go to the rule's test. The tests are
 * plain functions, some of them produced by templates from members of WordDetails.
 */
#include "game/defs/ModifierRule.h"

#include "Localize.h"
#include "engine/data/Numbers.h"
#include "game/tiles/WordDetails.h"

#include <iterator>

namespace runevale {

namespace {

using enum ModifierRule::Effect;
using enum ModifierRule::Values;

// Instantiated with a pointer to a count in WordDetails; reaching the required number exactly is
// enough.
template <auto Count>
bool atLeast(const WordDetails& word, double count, double) {
    return word.*Count >= count;
}

template <auto Fact>
bool is(const WordDetails& word, double, double) {
    return word.*Fact;
}

// Reverses a test, so that a Zero rule can punish words that miss a demand: with fails<lengthIs>
// and a value2 of 5, a four-letter word does 0 damage and a five-letter word keeps its full
// damage.
template <ModifierRule::Test Test>
bool fails(const WordDetails& word, double value2, double value3) {
    return !Test(word, value2, value3);
}

bool lengthIs(const WordDetails& word, double length, double) {
    return word.NumLetters == length;
}

bool lengthAtMost(const WordDetails& word, double length, double) {
    return word.NumLetters <= length;
}

bool holds(const WordDetails& word, double letter, double) {
    return word.getLetterCount(letterOfCode(letter)) > 0;
}

bool holdsBoth(const WordDetails& word, double letter, double other) {
    // If both codes mean the same letter, one occurrence satisfies this.
    return holds(word, letter, 0) && holds(word, other, 0);
}

bool endsWith(const WordDetails& word, double letter, double) {
    return word.LastLetter == letterOfCode(letter);
}

/// By id, from 1. The ids are those of the game data.
constexpr ModifierRule RULES[] = {
    {None, Unused, nullptr},
    {Multiply, Count, lengthIs},
    {Multiply, Count, atLeast<&WordDetails::NumLetters>},
    {Multiply, Count, lengthAtMost},
    {Multiply, Letter, holds}, // 5
    {Multiply, TwoLetters, holdsBoth},
    {Multiply, Unused, is<&WordDetails::HasDoubleLetters>},
    {Multiply, Count, atLeast<&WordDetails::NumVowels>},
    {Multiply, Unused, is<&WordDetails::StartsWithVowel>},
    {Zero, Unused, fails<is<&WordDetails::StartsWithVowel>>}, // 10
    {Multiply, Unused, fails<is<&WordDetails::StartsWithVowel>>},
    {Zero, Unused, is<&WordDetails::StartsWithVowel>},
    {Multiply, Letter, endsWith},
    {Multiply, Count, atLeast<&WordDetails::NumCornerLetters>},
    {Zero, Count, fails<atLeast<&WordDetails::NumCornerLetters>>}, // 15
    {Multiply, Count, atLeast<&WordDetails::NumTopRowLetters>},
    {Zero, Count, fails<atLeast<&WordDetails::NumTopRowLetters>>},
    {Multiply, Count, atLeast<&WordDetails::NumBottomRowLetters>},
    {Zero, Count, fails<atLeast<&WordDetails::NumBottomRowLetters>>},
    {Multiply, Count, atLeast<&WordDetails::NumCrystals>}, // 20
    {Zero, Count, fails<atLeast<&WordDetails::NumCrystals>>},
    {Zero, Count, fails<lengthIs>},
    {Zero, Count, fails<lengthAtMost>},
    {Zero, Letter, fails<holds>},
    {Zero, TwoLetters, fails<holdsBoth>}, // 25
    {Zero, Unused, fails<is<&WordDetails::HasDoubleLetters>>},
    {Zero, Count, fails<atLeast<&WordDetails::NumVowels>>},
    {Zero, Letter, fails<endsWith>},
};

} // namespace

const ModifierRule* ModifierRule::find(int id) {
    // A rule's row is its id minus 1, so adding or removing a row in the middle renumbers the
    // rules after it.
    return id >= 1 && id <= std::ssize(RULES) ? &RULES[id - 1] : nullptr;
}

int ModifierRule::apply(int damage, const WordDetails& word, double value1, double value2, double value3) const {
    // None is tested first because that rule's test pointer is null.
    if (mEffect == None || !mTest(word, value2, value3))
        return damage;
    // Only Multiply rules use value1: 40 damage with 1.5 becomes 60.
    return mEffect == Multiply ? toInt(damage * value1) : 0;
}

std::string ModifierRule::fillValues(std::string text, double value2, double value3) const {
    // Both letters are looked up before the kind of values is considered, so letterOfCode must
    // also cope with plain counts.
    const std::string_view letter2 = letterString(letterOfCode(value2));
    const std::string_view letter3 = letterString(letterOfCode(value3));
    switch (mValues) {
    case Count: return fillPlaceholders(std::move(text), {{"[value2]", value2}});
    case Letter: return fillPlaceholders(std::move(text), {{"[value2]", letter2}});
    case TwoLetters: return fillPlaceholders(std::move(text), {{"[value2]", letter2}, {"[value3]", letter3}});
    default: return text;
    }
}

} // namespace runevale
