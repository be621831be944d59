/*
 * Inflates a word-list file and makes it searchable without copying a single word. The
 * constructor's steps depend on each other: the buffer is inflated, its string located, that
 * string cut into views, and the views indexed. Words and definitions lie in parallel lists, and
 * the hash table stores positions in them. Since the views point into `mBuffer`, it must not
 * change once they are made.
 */
#include "WordList.h"

#include "Utils.h"
#include "engine/data/Error.h"
#include "engine/data/Zlib.h"
#include "framework/Stopwatch.h"

#include <bit>
#include <fmt/format.h>

namespace runevale {
namespace {

constexpr char DEFINITION_MARK = '#';

struct FormatDetails {
    const char* assetName;
    // A string rather than a char, because "©" takes two bytes in UTF-8.
    std::string_view separator;
    // What the log calls the contents after each of the four steps.
    const char* inflated;
    const char* read;
    const char* split;
    const char* indexed;
};

constexpr FormatDetails PLAIN{"wordsString",
                              "|",
                              "all words",
                              "all words",
                              "giant word string into individual words",
                              "a dictionary of all words"};
constexpr FormatDetails WITH_DEFINITIONS{"wordsWithDefinitionsString",
                                         "©",
                                         "all words and definitions",
                                         "all words and defs",
                                         "giant word and defs string into individual words and defs",
                                         "an array of all words and definitions"};

const FormatDetails& detailsOf(WordList::Format format) {
    return format == WordList::Format::Plain ? PLAIN : WITH_DEFINITIONS;
}

/// The one AMF 3 string that `bytes` holds, in place: the general reader would copy its megabytes.
std::string_view viewAmfString(ByteView bytes, const std::string& fileName) {
    constexpr std::uint8_t STRING_MARKER = 6;
    constexpr std::size_t LAST_HEADER_BYTE = 4;

    std::uint32_t header = 0;
    // Byte 0 is the type marker, so the length header starts at 1 and ends at byte 4 at the
    // latest.
    std::size_t position = 1;
    for (bool more = true; more && position < bytes.size(); ++position) {
        const std::uint8_t byte = bytes[position];
        const bool isLast = position == LAST_HEADER_BYTE;
        // The first three header bytes give seven bits each and use the top bit to say that more
        // follows; a fourth gives all eight. Bytes 0x81 0x01 make 1 << 7 | 1 = 129, an inline
        // string of 129 >> 1 = 64 bytes.
        header = isLast ? header << 8 | byte : header << 7 | (byte & 0x7F);
        more = !isLast && (byte & 0x80) != 0;
    }
    const bool isInline = (header & 1) != 0;
    // The length must match the remaining bytes exactly. An empty input leaves the header 0 and
    // fails the first test, so `bytes[0]` is not read.
    if (!isInline || bytes[0] != STRING_MARKER || header >> 1 != bytes.size() - position)
        throw Error(fileName + ": not a word list");
    return asText(bytes.subspan(position));
}

} // namespace

std::string WordList::assetName(Format format) {
    return detailsOf(format).assetName;
}

std::string WordList::filePath(Format format) {
    return fmt::format("assets/data/word_lists/eng/{}.bin", assetName(format));
}

WordList::WordList(ByteView file, Format format) : mFormat(format) {
    const FormatDetails& details = detailsOf(format);
    Stopwatch watch;

    mBuffer = zlibDecompress(file, filePath(format));
    Utils::logInfo(
        fmt::format("Time to uncompress {} as one String from byte array: {} ms", details.inflated, watch.lap()));
    const std::string_view text = viewAmfString(mBuffer, filePath(format));
    Utils::logInfo(fmt::format("Took {} ms to read {} as one String from byte array", watch.lap(), details.read));
    split(text);
    Utils::logInfo(fmt::format("Took {} ms to split {}", watch.lap(), details.split));
    buildIndex();
    Utils::logInfo(fmt::format("Took {} ms to create {} from giant word list", watch.lap(), details.indexed));
}

bool WordList::contains(std::string_view word) const {
    return mSlots[findSlot(word)] != 0;
}

std::optional<std::string_view> WordList::definitions(std::string_view word) const {
    const std::uint32_t number = mSlots[findSlot(word)];
    // A free slot must be ruled out before the index is formed, as 0 - 1 would wrap. The plain
    // format leaves `mDefinitions` empty.
    if (number == 0 || mFormat == Format::Plain)
        return std::nullopt;
    return mDefinitions[number - 1];
}

void WordList::split(std::string_view text) {
    const std::string_view separator = detailsOf(mFormat).separator;
    // Counted first, so that the lists of a quarter of a million entries are made once instead of grown by copying.
    std::size_t entries = text.empty() ? 0 : 1;
    for (std::size_t at = text.find(separator); at != text.npos; at = text.find(separator, at + separator.size()))
        ++entries;
    mWords.reserve(entries);
    if (mFormat == Format::WithDefinitions)
        mDefinitions.reserve(entries);
    for (std::size_t start = 0; start < text.size();) {
        // The last entry has no separator after it, so `npos` is cut down to the end of the text.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        const std::string_view entry = text.substr(start, end - start);
        start = end + separator.size();
        if (mFormat == Format::Plain) {
            mWords.push_back(entry);
            continue;
        }
        // The word ends at the first mark and its definition at the next one; an entry without a mark is no word.
        const std::size_t mark = entry.find(DEFINITION_MARK);
        // Skipping here, before either list grows, keeps a word and its definition at the same
        // index.
        if (mark == entry.npos)
            continue;
        const std::size_t definitionStart = mark + 1;
        const std::size_t definitionEnd = entry.find(DEFINITION_MARK, definitionStart);
        mWords.push_back(entry.substr(0, mark));
        // Without a second mark the length comes out huge, and `substr` stops at the end of the
        // entry.
        mDefinitions.push_back(entry.substr(definitionStart, definitionEnd - definitionStart));
    }
}

void WordList::buildIndex() {
    // At most half full, so that probes stay short and always end.
    mSlots.assign(std::bit_ceil(2 * mWords.size() + 1), 0);
    for (std::uint32_t index = 0; index < mWords.size(); ++index)
        mSlots[findSlot(mWords[index])] = index + 1;
}

std::size_t WordList::findSlot(std::string_view word) const {
    const std::size_t mask = mSlots.size() - 1;
    std::size_t slot = std::hash<std::string_view>{}(word)&mask;
    // Stops at the word itself or at the first free slot, which means the word is absent.
    // `buildIndex` writes to that slot, and lookups test it for 0.
    while (mSlots[slot] != 0 && mWords[mSlots[slot] - 1] != word)
        slot = (slot + 1) & mask;
    return slot;
}

} // namespace runevale
