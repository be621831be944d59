/*
 * Builds the game's two word files from the SCOWL lists, WordNet and the project's own text files.
 * The words are gathered into one sorted set, changed by the allow and deny lists, and then given
 * an entry each by the dictionary. Both files come out of the same loop, so they hold the same
 * words in the same order. The work is added as a group under a key made from the sources, and the
 * key has to change whenever the result should.
 */
#include "tools/packer/words/WordStep.h"

#include "engine/data/Files.h"
#include "engine/data/Text.h"
#include "tools/packer/core/Deflate.h"
#include "tools/packer/text/FontStep.h"
#include "tools/packer/words/Dictionary.h"

#include <algorithm>

namespace packer {
namespace {

namespace fs = std::filesystem;

// Part of the group's key. A change to the code alone leaves the other ingredients as they were,
// so this text has to change with it.
constexpr std::string_view RECIPE = "words 3";
const fs::path SCOWL_FOLDER = "/usr/share/dict/scowl";
const fs::path WORDNET_FOLDER = "/usr/share/wordnet";
constexpr int SCOWL_SIZE = 80;
constexpr std::size_t MIN_LENGTH = 3;
constexpr std::size_t MAX_LENGTH = 15;

const std::set<std::string> SCOWL_LISTS{"english-words",   "american-words",          "british-words",
                                        "british_z-words", "variant_1-words",         "variant_2-words",
                                        "variant_3-words", "british_variant_1-words", "british_variant_2-words"};

const std::map<std::string, WordType> TYPE_NAMES{
    {"noun", WordType::NOUN},        {"verb", WordType::VERB},           {"adj", WordType::ADJECTIVE},
    {"adv", WordType::ADVERB},       {"pron", WordType::PRONOUN},        {"prep", WordType::PREPOSITION},
    {"conj", WordType::CONJUNCTION}, {"interj", WordType::INTERJECTION}, {"det", WordType::DETERMINER}};

// Capitals, apostrophes and hyphens fail the letter test, which drops names and forms such as
// "dog's".
bool isPlayable(std::string_view word) {
    return word.size() >= MIN_LENGTH && word.size() <= MAX_LENGTH &&
           std::all_of(word.begin(), word.end(), [](char letter) { return letter >= 'a' && letter <= 'z'; });
}

/// The tiles have no accents, so a loan word is spelled without them: CAFE, MELEE, PINATA.
std::string withoutAccents(std::string_view word) {
    // The two strings run in parallel, one plain letter for each accented one: "é" is at index 7,
    // where PLAIN has "e". An addition must go into both at the same position. The word is decoded
    // first because an accented letter takes more than one byte in UTF-8.
    constexpr std::u32string_view ACCENTED = U"àáâäåçèéêëíîïñóôöøùúûü";
    constexpr std::string_view PLAIN = "aaaaaceeeeiiinoooouuuu";
    std::u32string letters = engine::decodeUtf8(word);
    for (char32_t& letter : letters) {
        if (const std::size_t index = ACCENTED.find(letter); index != ACCENTED.npos)
            letter = char32_t(PLAIN[index]);
    }
    return engine::encodeUtf8(letters);
}

std::vector<std::string> readWords(const fs::path& file) {
    std::vector<std::string> words;
    for (const auto& [line, place] : readSourceLines(file)) {
        for (std::string& word : splitWords(line)) {
            // A hand-written list reports an unplayable word with its place, whereas
            // readScowlWords quietly skips such words.
            if (!isPlayable(word))
                place.fail(fmt::format("'{}' is not {} to {} letters a to z", word, MIN_LENGTH, MAX_LENGTH));
            words.push_back(std::move(word));
        }
    }
    return words;
}

void readDefinitions(const fs::path& file, Dictionary& dictionary) {
    for (const auto& [line, place] : readSourceLines(file)) {
        const std::vector<std::string> fields = splitWords(line);
        if (fields.size() < 3 || !TYPE_NAMES.contains(fields[1]))
            place.fail("the line should read: word[,word] type definition");
        // The definition itself was split at its spaces, so the fields from the third on are put
        // together again.
        const std::string text = engine::join({fields.begin() + 2, fields.end()}, " ");
        if (text.find_first_of("#|@{}<>") != text.npos || engine::contains(text, "©"))
            place.fail("a definition cannot hold any of # | @ { } < > ©");
        requireGlyphs(text, place);
        for (const std::string& word : splitWords(fields[0], ","))
            dictionary.define(word, TYPE_NAMES.at(fields[1]), text);
    }
}

/// One AMF 3 string in a zlib stream. The length takes the four-byte form, which holds any size up to 256 MB.
std::string wordFile(const std::string& text) {
    constexpr char STRING_MARKER = 6;
    // AMF 3 shifts the length left by one and sets the low bit to mark a string written out in
    // full. The header then carries 7, 7, 7 and 8 bits of it: 300 characters give 601, or 0x259,
    // written as 80 80 82 59.
    const std::size_t length = text.size() << 1 | 1;
    const std::string header{STRING_MARKER, char(0x80 | length >> 22), char(0x80 | length >> 15),
                             char(0x80 | length >> 8), char(length)};
    return deflate(header + text, Effort::Smallest);
}

void addWordLists(const fs::path& folder, Pack& pack) {
    std::set<std::string> words = readScowlWords(SCOWL_SIZE);
    for (const std::string& word : readWords(folder / "allow.txt"))
        words.insert(word);
    WordNet wordNet(WORDNET_FOLDER);
    // Denied words go after the allowed ones are in, so a word on both lists is left out. Its
    // senses go too, which keeps them from serving as the meaning of a related word.
    for (const std::string& word : readWords(folder / "deny.txt")) {
        words.erase(word);
        wordNet.senses.erase(word);
    }
    // The dictionary holds references to both, so they must outlive it. The hand-written
    // definitions go in before the first entry is asked for, as an entry already returned could
    // not include them.
    Dictionary dictionary(wordNet, words);
    readDefinitions(folder / "definitions.txt", dictionary);

    std::vector<std::string> plain, defined;
    for (const std::string& word : words) {
        const std::string entry = dictionary.entry(word);
        plain.push_back(engine::toUpper(word));
        // A word without a known meaning still gets a place in the list, with "_@_" as its entry.
        defined.push_back(plain.back() + "#" + (entry.empty() ? "_@_" : entry));
    }
    pack.add("data/word_lists/eng/wordsString.bin", wordFile(engine::join(plain, "|")));
    pack.add("data/word_lists/eng/wordsWithDefinitionsString.bin", wordFile(engine::join(defined, "©")));
}

} // namespace

std::set<std::string> readScowlWords(int maxSize) {
    std::set<std::string> words;
    for (const fs::directory_entry& entry : fs::directory_iterator(SCOWL_FOLDER)) {
        const fs::path& file = entry.path();
        // The name is checked first, so the number is read only from files of the chosen lists:
        // "english-words.80" gives 80. Another file in the folder might have no number, and stoi
        // would throw.
        if (!SCOWL_LISTS.contains(file.stem()) || std::stoi(file.extension().string().substr(1)) > maxSize)
            continue;
        for (const std::string& listed : splitWords(engine::readTextFile(file), "\n")) {
            // The set merges words found in several lists, as well as spellings that differ only
            // by accents. It also sorts them, so the order in which the folder is listed has no
            // effect.
            if (std::string word = withoutAccents(listed); isPlayable(word))
                words.insert(std::move(word));
        }
    }
    return words;
}

void packWords(const Settings& settings, Pack& pack) {
    const fs::path folder = settings.content / "words";
    // Sizes stand in for the installed databases, which are too large to read on every run.
    std::string ingredients = fmt::format("{} {}", fs::file_size(SCOWL_FOLDER / "english-words.80"),
                                          fs::file_size(WORDNET_FOLDER / "data.noun"));
    // The file name goes into the key with the text, so that the same words moved from allow.txt
    // to deny.txt make a different key.
    for (const fs::path& file : findSources(folder, ".txt"))
        ingredients += makeKey({file.filename().string(), engine::readTextFile(file)});
    pack.addGroup(makeKey({RECIPE, ingredients}), [&](Pack& group) { addWordLists(folder, group); });
}

} // namespace packer
