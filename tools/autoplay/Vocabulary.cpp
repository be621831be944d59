/*
 * Loads word lists once into capitals with a letter mask for each word, and then answers two
 * questions by scanning them all: which words a set of letters can spell, and which letter to
 * guess next in a partly shown word. Letters passed in must be capitals A to Z, since they index
 * the counts directly.
 */
#include "tools/autoplay/Vocabulary.h"

#include "Globals.h"
#include "WordList.h"
#include "engine/data/Error.h"
#include "tools/autoplay/Persona.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <set>

namespace runevale {
namespace {

constexpr std::string_view SCOWL_FOLDER = "/usr/share/dict/scowl";
constexpr int SCOWL_SIZES[] = {10, 20, 35, 40, 50, 55, 60, 70};
// The order settles ties in likeliestLetter(), where the first of equal counts wins: if no known
// word fits, E is guessed unless it was tried.
constexpr std::string_view LETTERS_BY_FREQUENCY = "EAROTINSLCUDPMHGBFYWKVXZJQ";

using LetterCounts = std::array<int, LETTERS_BY_FREQUENCY.size()>;

std::size_t indexOf(char capital) {
    return static_cast<std::size_t>(capital - 'A');
}

std::uint32_t letterSetOf(std::string_view letters) {
    std::uint32_t set = 0;
    for (const char letter : letters)
        set |= 1U << indexOf(letter);
    return set;
}

// A list that cannot be opened simply adds nothing; the constructor complains only when no list
// gave a word.
void readList(const std::string& path, std::set<std::string>& words) {
    std::ifstream file(path);
    for (std::string word; std::getline(file, word);) {
        if (word.size() < Persona::SHORTEST_WORD ||
            !std::ranges::all_of(word, [](char c) { return c >= 'a' && c <= 'z'; }))
            continue;
        std::ranges::transform(word, word.begin(), [](char c) { return static_cast<char>(c - 'a' + 'A'); });
        words.insert(word);
    }
}

// The counts come by value, so each word starts with the full supply. With a single E, SEE fails
// when its second E takes the count to -1.
bool canSpell(std::string_view word, LetterCounts counts) {
    return std::ranges::all_of(word, [&](char letter) { return --counts[indexOf(letter)] >= 0; });
}

} // namespace

Vocabulary::Vocabulary(int scowlSize) {
    // The set drops words that several lists share and leaves mEntries in alphabetical order.
    std::set<std::string> words;
    for (const int size : SCOWL_SIZES)
        for (const std::string_view list : {"english", "american"})
            if (size <= scowlSize)
                readList(fmt::format("{}/{}-words.{}", SCOWL_FOLDER, list, size), words);
    if (words.empty())
        throw Error(fmt::format("There are no word lists in {}", SCOWL_FOLDER));
    for (const std::string& word : words)
        mEntries.push_back({letterSetOf(word), word});
}

std::vector<std::string_view> Vocabulary::wordsFrom(std::string_view letters, std::size_t maxLength) const {
    const std::uint32_t missing = ~letterSetOf(letters);
    LetterCounts counts{};
    for (const char letter : letters)
        ++counts[indexOf(letter)];

    // These views point into mEntries, so they must not outlive the vocabulary.
    std::vector<std::string_view> words;
    for (const auto& [letterSet, word] : mEntries)
        if (!(letterSet & missing) && word.size() <= maxLength && canSpell(word, counts) &&
            Globals::WordList->contains(word))
            words.push_back(word);
    return words;
}

char Vocabulary::likeliestLetter(std::string_view pattern, std::string_view tried) const {
    const auto isTried = [tried](char letter) { return tried.find(letter) != std::string_view::npos; };
    // A tried letter would already be shown if it were in the word, so a blank cannot stand for
    // one.
    const auto fits = [&](char shown, char letter) { return shown == ' ' ? !isTried(letter) : shown == letter; };
    LetterCounts counts{};
    for (const Entry& entry : mEntries)
        if (std::ranges::equal(pattern, entry.word, fits))
            for (const char letter : entry.word)
                ++counts[indexOf(letter)];
    // Tried letters rank at -1, below even an untried letter that occurs in no fitting word.
    return std::ranges::max(LETTERS_BY_FREQUENCY, {},
                            [&](char letter) { return isTried(letter) ? -1 : counts[indexOf(letter)]; });
}

} // namespace runevale
