/*
 * Turns CSV sources into the two tables the game reads: a token and text table, and a spreadsheet
 * workbook in XML. packTexts splits a line at its first comma only, so a text may hold commas
 * without quotes, while packWorkbook parses its lines as real CSV and makes one sheet of each
 * file. Both check the characters against the fonts and report a fault at the source line it came
 * from.
 */
#include "tools/packer/text/TableSteps.h"

#include "engine/data/Csv.h"
#include "engine/data/Error.h"
#include "engine/data/Text.h"
#include "engine/data/Xml.h"
#include "tools/packer/text/FontStep.h"

#include <charconv>
#include <cmath>

namespace packer {
namespace {

constexpr std::string_view TOKEN_CHARACTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-.";
constexpr std::string_view WORKBOOK_NAMESPACE = "urn:schemas-microsoft-com:office:spreadsheet";

/// The table has no way to escape a straight quote.
std::string withCurlyQuotes(std::string_view text) {
    std::string result;
    bool open = false;
    for (const char character : text) {
        // Alternates, beginning with an opening quote in each call, so a single stray mark turns
        // round all the quotes after it.
        if (character == '"')
            result += (open = !open) ? "“" : "”";
        else
            result += character;
    }
    return result;
}

std::string textOfRecord(std::string_view afterComma) {
    std::string text = engine::trim(afterComma);
    // Outer quotes are removed only if those inside are all doubled. So `"a ""b"" c"` becomes `a
    // "b" c`, whereas `"Yes" or "no"` has lone quotes inside and keeps its outer ones. The length
    // check stops a single quote from counting as both ends.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        const std::string inside = text.substr(1, text.size() - 2);
        if (!engine::contains(engine::replaceAll(inside, "\"\"", ""), "\""))
            text = engine::replaceAll(inside, "\"\"", "\"");
    }
    return withCurlyQuotes(text);
}

// The whole text must be consumed, so 1.5kg stays a string. The finite check turns away inf and
// nan, which from_chars accepts.
bool isNumber(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

/// The game's reader counts cells to find their column, so an empty one is written too.
std::string cellXml(const std::string& text) {
    const auto cell = [](std::string_view type, std::string_view value) {
        return fmt::format(R"(<Cell><Data ss:Type="{}">{}</Data></Cell>)", type, value);
    };
    if (text.empty() || isNumber(text))
        return cell("Number", text.empty() ? "0" : text);
    if (const std::string word = engine::toUpper(text); word == "TRUE" || word == "FALSE")
        return cell("Boolean", word == "TRUE" ? "1" : "0");
    return cell("String", engine::escapeXml(text));
}

engine::CsvRow cellsOf(const SourceLine& line) {
    requireGlyphs(line.text, line.place);
    try {
        return engine::parseCsv(line.text, line.place.file).at(0);
    } catch (const engine::Error&) {
        line.place.fail("a quote is not closed");
    }
}

std::string sheetXml(const std::filesystem::path& file) {
    const std::vector<SourceLine> lines = readSourceLines(file);
    if (lines.empty())
        Place{file}.fail("the sheet has no header");
    // Sets the number of cells for the whole sheet. The header is parsed again in the loop, which
    // writes it as the first row.
    const std::size_t columns = cellsOf(lines.front()).size();
    std::string xml = fmt::format("<Worksheet ss:Name=\"{}\"><Table>\n", engine::escapeXml(file.stem().string()));
    for (const SourceLine& line : lines) {
        const engine::CsvRow cells = cellsOf(line);
        if (cells.size() != columns)
            line.place.fail(fmt::format("the record has {} cells, but the header {}", cells.size(), columns));
        xml += "<Row>";
        for (const std::string& cell : cells)
            xml += cellXml(engine::trim(cell));
        xml += "</Row>\n";
    }
    return xml + "</Table></Worksheet>\n";
}

} // namespace

void packTexts(const Settings& settings, Pack& pack) {
    // The game splits records at carriage returns: with line feeds alone it would find no text at all.
    std::string table = "Token,String\r\n";
    std::map<std::string, Place> tokens;
    for (const std::filesystem::path& file : findSources(settings.content / "text", ".csv")) {
        for (const auto& [line, place] : readSourceLines(file)) {
            const std::size_t comma = line.find(',');
            const std::string token = engine::trim(line.substr(0, comma));
            // Tested before the text is cut out: without a comma, `comma + 1` would wrap to 0 and
            // take the whole line as the text.
            if (comma == line.npos || token.empty() || token.find_first_not_of(TOKEN_CHARACTERS) != token.npos)
                place.fail("the line should read token,text");
            // The map outlives the loop over files, so a token has to be unique across all of
            // them. emplace keeps the earlier place, which the message names.
            if (const auto [first, isNew] = tokens.emplace(token, place); !isNew)
                place.fail(fmt::format("'{}' is already defined at {}", token, first->second.text()));
            const std::string text = textOfRecord(line.substr(comma + 1));
            requireGlyphs(text, place);
            // Needs no escaping, since the text has lost its straight quotes and a token cannot
            // hold a comma or a quote.
            table += fmt::format("{},\"{}\"\r\n", token, text);
        }
    }
    pack.add("data/localizations.eng.csv", table);
}

void packWorkbook(const Settings& settings, Pack& pack) {
    std::string xml =
        fmt::format("<?xml version=\"1.0\"?>\n<Workbook xmlns=\"{0}\" xmlns:ss=\"{0}\">\n", WORKBOOK_NAMESPACE);
    for (const std::filesystem::path& file : findSources(settings.content / "data", ".csv"))
        xml += sheetXml(file);
    pack.add("exclude_from_package/data/gamedata.xml", xml + "</Workbook>\n");
}

} // namespace packer
