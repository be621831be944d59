/*
 * Searches, splits and recodes UTF-8 text. nextCharacter is the one decoder: decodeUtf8,
 * utf8Length and splitting into characters all step through it, so they agree on where characters
 * end, even in malformed text. Searching and changing case work on bytes instead, and replaceAll
 * is a split followed by a join.
 */
#include "engine/data/Text.h"

#include <bit>

namespace engine {
namespace {

constexpr std::string_view WHITE_SPACE = " \t\n\r\f\v";
constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t LAST_CHARACTER = 0x10FFFF;
// Indexed by sequence length. A smaller code in a sequence of that length is an overlong form,
// which nextCharacter refuses.
constexpr char32_t SMALLEST_BY_LENGTH[] = {0, 0, 0x80, 0x800, 0x10000};
constexpr unsigned char CASE_BIT = 0x20;
constexpr unsigned char LATIN_LETTER_LEAD = 0xC3;

// Surrogates are excluded, since they are halves of UTF-16 pairs and not characters.
bool isCharacter(char32_t code) {
    return code <= LAST_CHARACTER && (code < 0xD800 || code > 0xDFFF);
}

// In UTF-8 as in ASCII the two cases of these letters differ in one bit of the last byte.
std::string changeCase(std::string_view text, bool upper) {
    std::string result(text);
    unsigned char previous = 0;
    for (char& byte : result) {
        const unsigned char capital = byte & ~CASE_BIT;
        // The range ends before the sharp s and the y with diaeresis, whose other case lies
        // outside Latin-1, and 0x97 leaves out the multiplication and division signs. For C3 A9
        // the capital byte is 89.
        const bool latin = previous == LATIN_LETTER_LEAD && capital >= 0x80 && capital <= 0x9E && capital != 0x97;
        previous = byte;
        if (latin || (capital >= 'A' && capital <= 'Z'))
            byte = static_cast<char>(upper ? capital : capital | CASE_BIT);
    }
    return result;
}

// Needs a code that isCharacter accepts.
void appendCharacter(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
        return;
    }
    const int length = code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    // The shift leaves as many leading ones in the low byte as the sequence has bytes. U+00E9
    // takes two: C0 | 3 gives C3, then 80 | 29 gives A9.
    text += static_cast<char>(0xFF00 >> length | code >> 6 * (length - 1));
    for (int shift = 6 * (length - 2); shift >= 0; shift -= 6)
        text += static_cast<char>(0x80 | (code >> shift & 0x3F));
}

} // namespace

// An empty pattern matches at the start, so the replacement is put in front.
std::string replaceFirst(std::string_view text, std::string_view pattern, std::string_view replacement) {
    std::string result(text);
    if (const std::size_t at = text.find(pattern); at != std::string_view::npos)
        result.replace(at, pattern.size(), replacement);
    return result;
}

// Replacements are not searched again, so one that contains the pattern cannot loop.
std::string replaceAll(std::string_view text, std::string_view pattern, std::string_view replacement) {
    return join(split(text, pattern), replacement);
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // An empty separator would be found at `start` again and again without moving on. In this mode
    // an empty text gives no pieces.
    if (separator.empty()) {
        for (std::size_t end = 0; end < text.size(); start = end) {
            nextCharacter(text, end);
            pieces.emplace_back(text.substr(start, end - start));
        }
        return pieces;
    }
    for (std::size_t end; (end = text.find(separator, start)) != std::string_view::npos; start = end + separator.size())
        pieces.emplace_back(text.substr(start, end - start));
    pieces.emplace_back(text.substr(start));
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string result;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front())
            result += separator;
        result += piece;
    }
    return result;
}

std::string trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1));
}

std::string toUpper(std::string_view text) {
    return changeCase(text, true);
}

std::string toLower(std::string_view text) {
    return changeCase(text, false);
}

// Throws std::out_of_range if `position` is at or past the end. It moves by at least one byte, so
// loops over a text finish.
char32_t nextCharacter(std::string_view text, std::size_t& position) {
    const auto lead = static_cast<unsigned char>(text.at(position++));
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    // One leading one marks a continuation byte without a lead, and no sequence is longer than
    // four bytes.
    if (length == 1 || length > 4)
        return REPLACEMENT;
    char32_t code = lead & 0x7F >> length;
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence is not consumed: C3 41 gives U+FFFD and then "A".
        if (position == text.size() || (text[position] & 0xC0) != 0x80)
            return REPLACEMENT;
        code = code << 6 | (text[position++] & 0x3F);
    }
    return code >= SMALLEST_BY_LENGTH[length] && isCharacter(code) ? code : REPLACEMENT;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t position = 0; position < text.size();)
        characters += nextCharacter(text, position);
    return characters;
}

// Codes that are not characters become U+FFFD, so the result is well-formed.
std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t code : characters)
        appendCharacter(text, isCharacter(code) ? code : REPLACEMENT);
    return text;
}

int utf8Length(std::string_view text) {
    int length = 0;
    for (std::size_t position = 0; position < text.size(); ++length)
        nextCharacter(text, position);
    return length;
}

} // namespace engine
