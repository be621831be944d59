/*
 * Loads the WordNet text files into two maps: senses by word and irregular forms by word. The
 * constructor first reads the use counts, then goes through the parts of speech one at a time. An
 * index line gives the offsets of a word's senses, each offset leads to a line of the data file,
 * and that line is filtered and shortened before it is kept. Senses that fail the filter are
 * dropped, so a word may end up with fewer senses than its index line lists, or with no entry at
 * all.
 */
#include "tools/packer/words/WordNet.h"

#include "engine/data/Files.h"
#include "engine/data/Text.h"
#include "tools/packer/core/Place.h"

#include <algorithm>
#include <fmt/format.h>
#include <optional>

namespace packer {
namespace {

namespace fs = std::filesystem;

// Each name completes three file names: data.noun, index.noun and noun.exc. The order here is also
// the order in which a word's senses are stored when it has several types.
constexpr std::pair<WordType, const char*> FILE_NAMES[] = {
    {WordType::NOUN, "noun"}, {WordType::VERB, "verb"}, {WordType::ADJECTIVE, "adj"}, {WordType::ADVERB, "adv"}};

/// Pointers to the usage domains "disparagement", "ethnic slur" and "obscenity", and wording that marks the same.
constexpr std::string_view OFFENSIVE_MARKS[] = {";u 06717170",
                                                ";u 06718862",
                                                ";u 07124340",
                                                "offensive term",
                                                "offensive name",
                                                "(offensive",
                                                "obscene term",
                                                "obscene word",
                                                "vulgar slang",
                                                "vulgar term",
                                                "derogatory term",
                                                "derogatory name",
                                                "disparaging term",
                                                "term of disparagement",
                                                "ethnic slur",
                                                "slang for sexual",
                                                "have sexual intercourse with",
                                                "used disparagingly",
                                                "Negro",
                                                "Gypsy",
                                                "not necessarily a woman",
                                                "derogatory reference",
                                                "mentally retarded",
                                                "subnormal intelligence"};

/// Longer texts lose their later clauses, to fit the game's panels.
constexpr std::size_t COMFORTABLE_LENGTH = 90;

// A gloss holds the definition first and quoted examples after it, so the text ends at the first
// quotation mark.
std::string definitionOf(std::string_view gloss) {
    std::string text(gloss.substr(0, gloss.find('"')));
    // The cut falls at the last semicolon at or before index 90. If there is none, the first later
    // one serves, and a long text without a semicolon stays whole, because substr then gets npos
    // as its length.
    const std::size_t clause = text.rfind(';', COMFORTABLE_LENGTH);
    if (text.size() > COMFORTABLE_LENGTH)
        text = text.substr(0, clause != text.npos ? clause : text.find(';'));
    // A cut can fall inside a bracket.
    if (const std::size_t open = text.rfind('('); open > 0 && open != text.npos && text.find(')', open) == text.npos)
        text.resize(open);
    // Removing one tail can bare another, so the order matters and some tails are listed twice. "a
    // pet; e.g.:" loses ":", then "e.g.", then the space, then ";", which leaves "a pet".
    for (const std::string_view tail : {" ", ";", ":", ",", "e.g.", " as in", " ", ";", ","}) {
        while (text.ends_with(tail))
            text.resize(text.size() - tail.size());
    }
    std::replace(text.begin(), text.end(), '`', '\'');
    // These characters are kept out of definitions because the word-list files use some of them as
    // markup: "#" parts a word from its entry and "|" parts plain words.
    std::erase_if(text,
                  [](char character) { return std::string_view("#|@{}<>").find(character) != std::string::npos; });
    return engine::trim(text);
}

/// The definition on a synset's line, unless it is offensive or has the word only with a capital.
std::optional<std::string> showableDefinition(std::string_view line, const std::string& word) {
    // The words of the synset stand before the bar and the gloss after it. Spaces around the word
    // keep "cat" from matching inside "cathode", and the "(" form admits adjectives that carry a
    // marker such as "(p)".
    const std::size_t bar = line.find('|');
    const std::string_view members = line.substr(0, bar);
    if (!engine::contains(members, " " + word + " ") && !engine::contains(members, " " + word + "("))
        return std::nullopt;
    // The whole line is searched, since the domain pointers stand before the bar and the wording
    // after it.
    for (const std::string_view mark : OFFENSIVE_MARKS) {
        if (engine::contains(line, mark))
            return std::nullopt;
    }
    std::string text = definitionOf(line.substr(bar + 1));
    return text.empty() ? std::nullopt : std::optional(std::move(text));
}

// The counts are stored and looked up through this one function, so both sides agree on the key.
// The first noun sense of "dog" has the key "dog 1 1".
std::string senseKey(std::string_view word, WordType type, std::size_t number) {
    return fmt::format("{} {} {}", word, int(type), number);
}

/// The lines read "word%type:... senseNumber uses", where type 5 is a kind of adjective.
std::unordered_map<std::string, int> readUses(const fs::path& file) {
    std::unordered_map<std::string, int> uses;
    for (const SourceLine& line : readSourceLines(file)) {
        // A line "dog%1:05:00:: 1 42" splits into "dog", "1:05:00::", "1" and "42", and so stores
        // 42 under "dog 1 1". A line with too few fields throws from at().
        const std::vector<std::string> fields = splitWords(line.text, " %");
        const WordType type = fields.at(1)[0] == '5' ? WordType::ADJECTIVE : WordType(fields[1][0] - '0');
        uses[senseKey(fields[0], type, std::stoul(fields.at(2)))] = std::stoi(fields.at(3));
    }
    return uses;
}

} // namespace

WordNet::WordNet(const fs::path& folder) {
    std::unordered_map<std::string, int> uses = readUses(folder / "cntlist.rev");
    for (const auto& [type, name] : FILE_NAMES) {
        const std::string data = engine::readTextFile(folder / fmt::format("data.{}", name));
        // An index line reads "word type senseCount ..." and ends with the senses' offsets in the data file.
        for (const std::string& line : splitWords(engine::readTextFile(folder / fmt::format("index.{}", name)), "\n")) {
            // Skips the licence text, whose lines start with a space, and phrases, whose first
            // field has an underscore before the first space.
            if (line.starts_with(' ') || line.find('_') < line.find(' '))
                continue;
            const std::vector<std::string> fields = splitWords(line);
            const std::size_t count = std::stoul(fields.at(2));
            for (std::size_t i = 0; i < count; ++i) {
                // The offsets are the last `count` fields: with 10 fields and 2 senses they are
                // fields 8 and 9. They count from the start of the data file, which is why its
                // text is held whole.
                const std::string_view rest =
                    std::string_view(data).substr(std::stoul(fields.at(fields.size() - count + i)));
                // The number i + 1 counts the senses of the index line, including those that were
                // dropped. Numbering the kept ones instead would fetch the wrong use counts. A
                // sense without a count gets 0.
                if (const auto text = showableDefinition(rest.substr(0, rest.find('\n')), fields[0]))
                    senses[fields[0]].push_back({type, *text, uses[senseKey(fields[0], type, i + 1)]});
            }
        }
        // An exception line starts with the irregular form and goes on with its base words, so
        // "axes ax axis" records two bases for "axes".
        for (const SourceLine& line : readSourceLines(folder / fmt::format("{}.exc", name))) {
            const std::vector<std::string> fields = splitWords(line.text);
            for (std::size_t i = 1; i < fields.size(); ++i)
                irregulars[fields[0]].push_back({type, fields[i]});
        }
    }
}

} // namespace packer
