/*
 * Builds the word lists from the real content folder, unpacks them and checks words, definitions
 * and the references between them. The list with definitions is read into a map first, and the
 * later checks rest on that map.
 */
#include "tools/packer/words/WordStep.h"

#include "engine/data/Text.h"
#include "tests/tools/packer/PackFixture.h"
#include "tools/packer/core/Place.h"

#include <zlib.h>

namespace packer {
namespace {

using testing::HasSubstr;
using testing::Not;

class Words : public PackFixture {
protected:
    std::string textOf(const std::string& file) const {
        constexpr std::size_t ROOM = 32 << 20, AMF_HEADER = 5;
        const std::string stream = packed("data/word_lists/eng/" + file);
        std::string text(ROOM, '\0');
        uLongf size = ROOM;
        // The size goes in as the room available and comes back as the length unpacked. A list
        // larger than the 32 MiB of room would fail here.
        EXPECT_EQ(
            uncompress(reinterpret_cast<Bytef*>(text.data()), &size, engine::asBytes(stream).data(), stream.size()),
            Z_OK);
        return text.substr(AMF_HEADER, size - AMF_HEADER);
    }
};

using Entries = std::map<std::string, std::string>;

/// A meaning is "code@text", and a reference in it must lead to a meaning of the type that it names.
bool isWellFormed(const std::string& meaning, const Entries& entries) {
    // For "1@plural of {mouse=1}" the parts are "1", "plural of ", "mouse" and "1", so MOUSE must
    // be an entry with a meaning that holds "1@". The code is a single character, hence the one @
    // at index 1.
    const std::vector<std::string> parts = splitWords(meaning, "@{=}");
    if (meaning.find('@') != 1 || meaning.rfind('@') != 1 || meaning.find_first_of("#<>\"") != meaning.npos)
        return false;
    if (!meaning.ends_with('}'))
        return !engine::contains(meaning, "{");
    const auto base = entries.find(engine::toUpper(parts.at(2)));
    return base != entries.end() && engine::contains(base->second, parts.at(3) + "@");
}

// One test, because building the lists takes seconds.
TEST_F(Words, TheListsHoldRealWordsWithSoundDefinitions) {
    // Only the source folder is replaced, so the output still goes to the test's own folder.
    mSettings.content = RUNEVALE_CONTENT_FOLDER;
    build(packWords);
    Entries entries;
    std::vector<std::string> words;
    for (const std::string& entry : engine::split(textOf("wordsWithDefinitionsString.bin"), "©")) {
        // An entry reads "MICE#1@plural of {mouse=1}", with | between meanings. The word ends at
        // the first #, and the + 1 below steps over it.
        words.push_back(entry.substr(0, entry.find('#')));
        entries[words.back()] = entry.substr(words.back().size() + 1);
    }

    // Compared inside EXPECT_TRUE so that a failure does not print both lists in full.
    EXPECT_TRUE(textOf("wordsString.bin") == engine::join(words, "|"));
    EXPECT_GT(words.size(), 245000u);
    for (const char* word :
         {"INTERNET", "EXHAUSTION", "SESSILE", "COLOUR", "COLOR", "SPICES", "CHINK", "CAFE", "PINATA"})
        EXPECT_TRUE(entries.contains(word)) << word;
    for (const char* word : {"LONDON", "SSH", "CSC", "AT", "WETBACKS"})
        EXPECT_FALSE(entries.contains(word)) << word;

    // Looking up a missing word with [] adds an empty entry to the map, so the checks for absent
    // words above use contains().
    EXPECT_EQ(entries["MICE"], "1@plural of {mouse=1}");
    EXPECT_THAT(entries["MOUSE"], testing::StartsWith("1@any of numerous small rodents"));
    EXPECT_EQ(entries["HOPED"], "2@past form of {hope=2}");
    EXPECT_THAT(entries["SEED"], Not(HasSubstr("past form")));
    EXPECT_THAT(entries["FAGGOT"], Not(HasSubstr("homosexual")));
    // The assertions end the test at the first bad entry instead of reporting thousands.
    for (const auto& [word, entry] : entries) {
        const std::vector<std::string> meanings = engine::split(entry, "|");
        ASSERT_LE(meanings.size(), 3u) << word;
        for (const std::string& meaning : meanings)
            ASSERT_TRUE(isWellFormed(meaning, entries)) << word << " " << meaning;
    }

    const std::set<std::string> common = readScowlWords(60);
    const auto defined = std::count_if(common.begin(), common.end(), [&](const std::string& word) {
        // More than three characters means a code, an @ and at least two characters of text. A
        // word that is not in the list gives an empty entry and counts as undefined. These lookups
        // can add entries, so they come after the loop over the map.
        return entries[engine::toUpper(word)].size() > std::string_view("_@_").size();
    });
    EXPECT_GE(double(defined) / double(common.size()), 0.9);
}

} // namespace
} // namespace packer
