/*
 * Tests reading word lists from compressed files, looking words up and turning their definitions
 * into display text. fileOf() builds such a file from plain text, so each test states its entries
 * directly. The first tests use a WordList alone, while the last goes through Globals, where
 * definitions may refer to other words in the list.
 */
#include "WordList.h"

#include "Globals.h"
#include "Localize.h"
#include "engine/data/AmfWriter.h"
#include "engine/data/Error.h"
#include "engine/data/Text.h"
#include "engine/data/Zlib.h"
#include "tests/support/engine/StageDriver.h"

#include <gmock/gmock.h>

namespace runevale {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// A word file is a single AMF string compressed with zlib.
Bytes fileOf(const std::string& text) {
    Bytes amf;
    appendAmf(amf, AmfValue(text));
    return zlibCompress(amf);
}

TEST(WordList, FindsExactlyItsWords) {
    std::vector<std::string> words;
    // The words run from W0 to W4999, so W5000 is the first one missing. Many are beginnings of
    // others, as W1 is of W10, so a lookup must match whole entries and not cross a separator, as
    // "W1|W2" would.
    for (int number = 0; number < 5000; ++number)
        words.push_back(fmt::format("W{}", number));
    const WordList list(fileOf(join(words, "|")), WordList::Format::Plain);

    EXPECT_TRUE(std::ranges::equal(list.words(), words));
    EXPECT_TRUE(std::ranges::all_of(words, [&](const std::string& word) { return list.contains(word); }));
    for (const char* stranger : {"", "W", "W5000", "w1", "W1|W2"})
        EXPECT_FALSE(list.contains(stranger)) << stranger;
}

TEST(WordList, AnEntryWithoutItsMarkIsNoWordAndADefinitionEndsAtASecondMark) {
    // The sign © separates entries and # separates a word from its definition. BARE has the mark
    // with nothing after it, so it is a word with an empty definition, while DOGS has no mark and
    // gives nullopt.
    const WordList list(fileOf("CAT#1@a pet©DOGS©OWL#1@a bird#2@to hoot©BARE#©EMU#1@a bird#"),
                        WordList::Format::WithDefinitions);

    EXPECT_THAT(list.words(), testing::ElementsAre("CAT", "OWL", "BARE", "EMU"));
    EXPECT_FALSE(list.contains("DOGS"));
    EXPECT_EQ(list.definitions("DOGS"), std::nullopt);
    EXPECT_EQ(list.definitions("CAT"), "1@a pet");
    EXPECT_EQ(list.definitions("OWL"), "1@a bird");
    EXPECT_EQ(list.definitions("BARE"), "");
    EXPECT_EQ(list.definitions("EMU"), "1@a bird");
}

TEST(WordList, ADamagedFileIsNamed) {
    Bytes cut = fileOf("CAT|DOG");
    cut.pop_back();
    // The cases are a cut compressed stream, no data at all, a string without its length, a string
    // that announces 16 bytes (0x21 is 16 * 2 + 1) but has one, and an integer in place of a
    // string.
    for (const Bytes& file :
         {cut, zlibCompress({}), zlibCompress(Bytes{6}), zlibCompress(Bytes{6, 0x21, 'A'}), zlibCompress(Bytes{4, 1})})
        EXPECT_THAT([&] { WordList(file, WordList::Format::Plain); },
                    ThrowsMessage<Error>(HasSubstr("wordsString.bin")));
}

TEST(WordList, DefinitionsExpandAtMostTwoReferences) {
    const StageDriver run;
    Globals::LocData = {{"word_details", "[word]: [defs]"},
                        {"word_def", "[type] [def]"},
                        {"word_def_not_found", "?"},
                        {"word_type_1", "n."},
                        {"word_type_2", "v."}};
    // The entries form one list, so they can refer to each other. AAA shows the limit: BBB and CCC
    // are expanded, but DDD inside them is just named. A word that refers to itself is also just
    // named, a reference that finds nothing gives a question mark, and brackets that do not pair
    // up stay as written.
    const std::pair<const char*, const char*> cases[] = {
        {"BARE#", "?"},
        {"BLANK#_@_", "?"},
        {"RUN#1@a jog|2@to hurry|_@", "1. n. a jog\n2. v. to hurry\n3. ?"},
        {"RAN#_@past of {run=2}", "past of run (to hurry)"},
        {"DASH#_@<run>", "a jog"},
        {"ODD#_@<run=x> <run>", "a jog <run>"},
        {"MIXED#_@<run> {run=7}", "<run> run (?)"},
        {"SELF#_@see {self}", "see self"},
        {"LOST#_@{nowhere=1}", "nowhere (?)"},
        {"OPEN#_@a } and a { b", "a } and a { b"},
        {"AAA#_@a {bbb}", "a bbb (b ccc (c ddd))"},
        {"BBB#1@b {ccc=2}", "n. b ccc (c ddd (d))"},
        {"CCC#1@c {ddd}", "n. c ddd (d)"},
        {"DDD#1@d", "n. d"},
        {"MANY#_@<ddd>|_@<run>|_@<self>", "1. d\n2. a jog\n3. self"},
    };
    std::vector<std::string> entries;
    for (const auto& [entry, expected] : cases)
        entries.emplace_back(entry);
    Globals::initWordListWithDefinitions(fileOf(join(entries, "©")));

    for (const auto& [entry, expected] : cases) {
        // References are in lower case while the entries are in upper case, so the word is taken
        // from the entry as it stands.
        const std::string word = split(entry, "#").front();
        EXPECT_TRUE(Globals::WordList->contains(word));
        EXPECT_EQ(Globals::getWordDefinition(word), word + ": " + expected);
    }

    // The plain list replaces the one with definitions, so the answer is the bare "?" text without
    // the word in front.
    Globals::initWordList(fileOf("RUN"));
    EXPECT_EQ(Globals::getWordDefinition("RUN"), "?");
}

} // namespace
} // namespace runevale
