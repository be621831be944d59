/*
 * Turns comma-separated text into pairs of token and text, one for each record ended by a carriage
 * return. Only the first two fields of a record are used.
 */
#include "LocalizationFile.h"

#include "Common.h"
#include "engine/data/Text.h"

#include <utility>

namespace runevale {
namespace {

/// Takes the next field, quotes included, off the front of a record.
std::string takeField(std::string_view& record) {
    bool isQuoted = false;
    std::size_t end = 0;
    // A comma inside quotes does not end the field.
    for (; end < record.size() && (isQuoted || record[end] != ','); ++end)
        isQuoted ^= record[end] == '"';
    std::string field = trim(record.substr(0, end));
    // The last field has no comma after it, so the cut is limited to what remains.
    record.remove_prefix(std::min(end + 1, record.size()));
    return field;
}

std::string unescape(std::string_view text) {
    if (text.starts_with('"'))
        text.remove_prefix(1);
    if (text.ends_with('"'))
        text.remove_suffix(1);
    // A backslash followed by n in the file becomes a real line break.
    return replaceAll(text, "\\n", "\n");
}

} // namespace

std::vector<LocalizationFile::Record> LocalizationFile::parse(std::string_view contents) {
    std::vector<Record> records;
    bool isHeader = true;
    for (const std::string& line : split(contents, "\r")) {
        const bool isBlank = line.find_first_not_of(" \t\n,") == line.npos;
        // A blank line is skipped before the header flag is touched, so blank lines may precede
        // the header.
        if (isBlank || std::exchange(isHeader, false))
            continue;
        std::string_view fields = line;
        std::string token = takeField(fields);
        records.push_back({std::move(token), unescape(takeField(fields))});
    }
    return records;
}

} // namespace runevale
