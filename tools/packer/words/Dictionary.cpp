/*
 * Builds dictionary entries from WordNet senses and from spelling rules that trace a word back to
 * a base word. entry asks meaningsOf, which gathers the word's own senses, then irregular and
 * regular inflections, and tries derivations if nothing was found. Looking for a base leads back
 * to meaningsOf through firstMeaning, so the work is recursive, and mKnown is both its cache and
 * what ends a circle. Meanings cut from a long list move to mLeftOut, where they can still serve
 * as a base.
 */
#include "tools/packer/words/Dictionary.h"

#include "engine/data/Text.h"

#include <algorithm>
#include <fmt/format.h>
#include <utility>

namespace packer {

using enum WordType;

/// One way of building a word from a base word.
struct Dictionary::Affix {
    // The base is what remains without prefix and suffix, plus `replaces`: with the suffix "men"
    // and "man" in its place, women leads to wo and then woman.
    std::string_view prefix;
    std::string_view suffix;
    WordType baseType;
    WordType type;
    std::string_view text;
    /// What the suffix takes the place of.
    std::string_view replaces = "";
};

namespace {

// Those beyond this number are left out of the entry but kept in mLeftOut.
constexpr std::size_t MAX_MEANINGS = 3;
/// The game follows no more references than this for one word.
constexpr int MAX_REFERENCES = 2;
// stemsOf also looks at the stem without its last letter, which two letters keep from being empty.
constexpr std::size_t MIN_STEM_LENGTH = 2;
/// An inflected form is met less often than its base word.
constexpr double INFLECTION_SHARE = 0.3;

bool isVowel(char letter) {
    return std::string_view("aeiou").find(letter) != std::string_view::npos;
}

// The i is what a final y turns into: tries leaves tri, which stands for try.
bool takesEs(std::string_view stem) {
    return std::string_view("sxzoi").find(stem.back()) != stem.npos || stem.ends_with("ch") || stem.ends_with("sh");
}

std::string_view irregularText(std::string_view word, WordType type) {
    if (type == NOUN)
        return "plural of";
    // Types other than noun and verb end here, compared by their last letters: worst is a
    // superlative, worse a comparative.
    if (type != VERB)
        return word.ends_with("st") ? "superlative of" : "comparative of";
    if (word.ends_with("ing"))
        return "present participle of";
    return word.ends_with('s') && word != "was" ? "present tense of" : "past form of";
}

} // namespace

// meaningsOf takes whatever it finds in mKnown as finished, so a word defined beforehand gets
// nothing from WordNet or the affixes. Once the word has been looked up, this adds to the computed
// meanings instead.
void Dictionary::define(const std::string& word, WordType type, const std::string& text) {
    mKnown[word].push_back({type, text, 1});
}

std::string Dictionary::entry(const std::string& word) {
    std::vector<std::string> meanings;
    int references = 0;
    for (const Meaning& meaning : meaningsOf(word)) {
        // Meanings without a base do not raise the count, so they are kept even after the
        // references have run out. A word without meanings gives an empty string.
        if (meaning.base.empty() || ++references <= MAX_REFERENCES)
            meanings.push_back(fmt::format("{}@{}", int(meaning.type), textOf(meaning)));
    }
    return engine::join(meanings, "|");
}

std::string Dictionary::textOf(const Meaning& meaning) {
    if (meaning.base.empty())
        return meaning.text;
    const Meaning* target = firstMeaning(meaning.base, meaning.baseType);
    const Meanings& listed = meaningsOf(meaning.base);
    const auto reached =
        std::find_if(listed.begin(), listed.end(), [&](auto& other) { return other.type == target->type; });
    // A reference names just a word and a type, so the wanted meaning must be the first of its
    // type in the base's own list, hence the comparison by address. It gives `plural of {cat=N}`,
    // with N the type's number; failing that, the text reads `plural of cat (...)` with the
    // meaning in the brackets.
    if (mWords.contains(meaning.base) && target->base.empty() && reached != listed.end() && &*reached == target)
        return fmt::format("{} {{{}={}}}", meaning.text, meaning.base, int(meaning.baseType));
    // The game could not follow a reference to it, so the base word's meaning is written out.
    const std::string inner = target->base.empty() ? target->text : target->text + " " + target->base;
    return fmt::format("{} {} ({})", meaning.text, meaning.base, inner);
}

const Dictionary::Meanings& Dictionary::meaningsOf(const std::string& word) {
    const auto [known, isNew] = mKnown.try_emplace(word);
    // Held across the recursive calls below, which insert further words, so mKnown must be a
    // container whose references survive insertion.
    Meanings& chosen = known->second;
    if (!isNew)
        return chosen;
    // Two irregular forms may each name the other, and must find something here meanwhile.
    Meanings meanings = chosen = ownMeanings(word);
    addIrregularForms(word, meanings);
    addRegularForms(word, meanings);
    // Marked before the derivations are tried, so that these stay unmarked. addBuiltForm refuses a
    // marked meaning as a base but accepts a derived one.
    for (Meaning& meaning : meanings)
        meaning.isInflection = !meaning.base.empty();
    if (meanings.empty())
        addDerivation(word, meanings);
    // Being stable, the sort leaves a word's own senses ahead of built forms of equal weight.
    std::stable_sort(meanings.begin(), meanings.end(), [](auto& a, auto& b) { return a.weight > b.weight; });
    const auto cut = meanings.begin() + std::ptrdiff_t(std::min(meanings.size(), MAX_MEANINGS));
    if (cut != meanings.end())
        mLeftOut[word].assign(cut, meanings.end());
    chosen.assign(meanings.begin(), cut);
    return chosen;
}

Dictionary::Meanings Dictionary::ownMeanings(const std::string& word) const {
    Meanings meanings;
    const auto found = mWordNet.senses.find(word);
    if (found == mWordNet.senses.end())
        return meanings;
    int rank = 0;
    for (const auto& [type, text, uses] : found->second) {
        // Counts within a run of one type and begins again at 1 when the type changes.
        rank = !meanings.empty() && meanings.back().type == type ? rank + 1 : 1;
        // The fraction ranks the senses that were never counted: the first of each type before the second of any.
        const double weight = uses + 1.0 / rank;
        // Capped by the sense before it, so that sorting keeps the order within a type: uses of 5,
        // 0 and 7 give weights of 6, 0.5 and 0.5, not 7.33 for the last.
        meanings.push_back({type, text, rank > 1 ? std::min(weight, meanings.back().weight) : weight});
    }
    return meanings;
}

/// A sense of the word's own wins over its being a form of another: SAWED comes from the tool, not from SEE.
const Dictionary::Meaning* Dictionary::firstMeaning(const std::string& word, WordType type) {
    // Stems are guesses, and this stops those that are not words from being looked up and stored.
    if (!mWords.contains(word) && !mWordNet.senses.contains(word))
        return nullptr;
    // Has to come before mLeftOut is read, since this call fills it.
    const Meanings& chosen = meaningsOf(word);
    const Meaning* built = nullptr;
    for (const Meanings* meanings : {&chosen, &std::as_const(mLeftOut[word])}) {
        for (const Meaning& meaning : *meanings) {
            if (meaning.type == type && meaning.base.empty())
                return &meaning;
            if (meaning.type == type && !built)
                built = &meaning;
        }
    }
    return built;
}

void Dictionary::addIrregularForms(const std::string& word, Meanings& meanings) {
    const auto found = mWordNet.irregulars.find(word);
    if (found == mWordNet.irregulars.end())
        return;
    for (const auto& [type, base] : found->second) {
        // A word listed as its own base is skipped, as it would only refer to itself. A base used
        // 9 times has a weight of 10 and gives its form 1 + 10 * 0.3 = 4.
        if (const Meaning* target = base == word ? nullptr : firstMeaning(base, type))
            meanings.push_back(
                {type, std::string(irregularText(word, type)), 1 + target->weight * INFLECTION_SHARE, base, type});
    }
}

void Dictionary::addRegularForms(const std::string& word, Meanings& meanings) {
    // The order counts, because a form that is found rules out later rows of its type: shoes is
    // settled by "s" with shoe, and "es" is not tried for the noun.
    static constexpr Affix INFLECTIONS[] = {
        {"", "s", NOUN, NOUN, "plural of"},
        {"", "es", NOUN, NOUN, "plural of"},
        {"", "men", NOUN, NOUN, "plural of", "man"},
        {"", "s", VERB, VERB, "present tense of"},
        {"", "es", VERB, VERB, "present tense of"},
        {"", "ed", VERB, VERB, "past form of"},
        {"", "ing", VERB, VERB, "present participle of"},
        {"", "er", ADJECTIVE, ADJECTIVE, "comparative of"},
        {"", "est", ADJECTIVE, ADJECTIVE, "superlative of"},
    };
    for (const Affix& affix : INFLECTIONS) {
        // SEED is not the past of SEE, nor OWNER the comparative of OWN; but ROOMS is a plural as well as a noun.
        const auto rulesOut = [&](const Meaning& meaning) {
            // A form already found blocks only its own type, so walks can be a plural and a
            // present tense at once.
            if (!meaning.base.empty())
                return meaning.type == affix.type;
            return affix.type == ADJECTIVE ||
                   (meaning.type == affix.type && affix.suffix != "s" && affix.suffix != "es");
        };
        // A double s is no ending: princess is not the plural of princes.
        if (!word.ends_with("ss") && std::none_of(meanings.begin(), meanings.end(), rulesOut))
            addBuiltForm(word, affix, meanings);
    }
}

void Dictionary::addDerivation(const std::string& word, Meanings& meanings) {
    // The first row that yields a meaning wins, as addDerivation stops adding once there is one.
    // For gently, "ly" alone gives gent, which is no adjective, so the next row gets its turn and
    // makes gentle.
    static constexpr Affix DERIVATIONS[] = {
        {"", "ness", ADJECTIVE, NOUN, "the quality of being"},
        {"", "bility", ADJECTIVE, NOUN, "the quality of being", "ble"},
        {"", "ly", ADJECTIVE, ADVERB, "in a way that is"},
        {"", "ly", ADJECTIVE, ADVERB, "in a way that is", "le"},
        {"", "ically", ADJECTIVE, ADVERB, "in a way that is", "ic"},
        {"", "er", VERB, NOUN, "someone or something that can"},
        {"", "ings", VERB, NOUN, "acts or results of the verb"},
        {"", "able", VERB, ADJECTIVE, "possible to"},
        {"", "less", NOUN, ADJECTIVE, "without"},
        {"", "like", NOUN, ADJECTIVE, "resembling"},
        {"un", "", ADJECTIVE, ADJECTIVE, "not"},
        {"non", "", ADJECTIVE, ADJECTIVE, "not"},
        {"over", "", ADJECTIVE, ADJECTIVE, "too"},
        {"re", "", VERB, VERB, "once more, to"},
        {"mis", "", VERB, VERB, "wrongly or badly, to"},
        {"", "ise", VERB, VERB, "another spelling for", "ize"},
        {"", "isation", NOUN, NOUN, "another spelling for", "ization"},
        {"", "ed", NOUN, VERB, "past form of the verb from"},
        {"", "ing", NOUN, VERB, "present participle of the verb from"},
        {"", "s", ADJECTIVE, NOUN, "people or things that are"},
    };
    for (const Affix& affix : DERIVATIONS) {
        if (meanings.empty() && !(affix.suffix == "s" && word.ends_with("ss")))
            addBuiltForm(word, affix, meanings);
    }
}

void Dictionary::addBuiltForm(const std::string& word, const Affix& affix, Meanings& meanings) {
    Meaning best{affix.type, std::string(affix.text), 0, "", affix.baseType};
    for (const std::string& stem : stemsOf(word, affix)) {
        const Meaning* target = firstMeaning(stem, affix.baseType);
        // The best weight starts at 0 and a candidate's is more than that, so the first usable
        // stem is taken and a later one must be strictly heavier. Inflected bases are refused,
        // which keeps endings from being piled on one another.
        if (target && !target->isInflection && 1 + target->weight * INFLECTION_SHARE > best.weight) {
            best.weight = 1 + target->weight * INFLECTION_SHARE;
            best.base = stem;
        }
    }
    if (!best.base.empty())
        meanings.push_back(std::move(best));
}

/// The words that English spelling could have turned into `word` with this affix.
std::vector<std::string> Dictionary::stemsOf(const std::string& word, const Affix& affix) const {
    const std::size_t added = affix.prefix.size() + affix.suffix.size();
    if (!word.starts_with(affix.prefix) || !word.ends_with(affix.suffix) || word.size() < added + MIN_STEM_LENGTH)
        return {};
    const std::string stem = word.substr(affix.prefix.size(), word.size() - added);
    // These affixes leave the spelling of the stem alone or say themselves what to restore, so
    // there is one candidate. The return also ensures that the suffix is not empty when its first
    // letter is read below.
    if (affix.suffix.empty() || affix.suffix == "s" || !affix.replaces.empty())
        return {stem + std::string(affix.replaces)};
    if (affix.suffix == "es" && !takesEs(stem))
        return {};

    std::vector<std::string> stems;
    const std::string shorter = stem.substr(0, stem.size() - 1);
    const bool beforeVowel = isVowel(affix.suffix.front()) && affix.suffix != "es";
    // HOPED cannot come from HOP, since that gives HOPPED.
    if (!beforeVowel || !mWords.contains(stem + "e") ||
        !mWords.contains(stem + stem.back() + std::string(affix.suffix)))
        stems.push_back(stem);
    if (beforeVowel)
        stems.push_back(stem + "e");
    // Undoes a doubled consonant: stopped leaves stopp, which gives stop. Falling leaves fall, a
    // word in WordNet, so fal is not tried.
    if (beforeVowel && stem.back() == shorter.back() && !mWordNet.senses.contains(stem))
        stems.push_back(shorter);
    // Undoes the change from y to i: carried leaves carri, which gives carry, and happiness gives
    // happy.
    if (stem.back() == 'i')
        stems.push_back(shorter + "y");
    return stems;
}

} // namespace packer
