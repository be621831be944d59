/*
 * Turns a spreadsheet's XML tree into sheets of typed rows. The root's namespace URI is read once
 * and passed down, because sheet names and cell types are looked up as attributes in it. For each
 * worksheet that isn't skipped, the rows are gathered, the first one gives the column names, and
 * the rest are converted against those names. A cell type that isn't known throws, which abandons
 * the whole parse.
 */
#include "framework/Workbook.h"

#include "Utils.h"
#include "engine/data/Error.h"
#include "engine/data/Numbers.h"
#include "engine/data/Text.h"
#include "engine/data/Xml.h"

#include <fmt/format.h>
#include <optional>

namespace runevale {

namespace {

/// Each cell's data element, by position.
std::vector<std::optional<XmlElement>> dataOfCells(const XmlElement& row) {
    std::vector<std::optional<XmlElement>> cells;
    for (const XmlElement& cell : row.children()) {
        const std::vector<XmlElement> contents = cell.children();
        // An empty cell keeps its place as nullopt, so the cells after it still line up with their
        // columns.
        cells.push_back(contents.empty() ? std::nullopt : std::optional(contents.front()));
    }
    return cells;
}

std::vector<XmlElement> rowsOf(const XmlElement& worksheet) {
    std::vector<XmlElement> rows;
    for (const XmlElement& table : worksheet.children()) {
        for (const XmlElement& element : table.children()) {
            if (element.name().starts_with("Row") && !element.namespaceUri().empty())
                rows.push_back(element);
        }
    }
    return rows;
}

// Maps position to name, leaving out empty header cells. A header of "id", an empty cell, "#note"
// and "hp" gives {0: "id", 3: "hp"}.
std::map<std::size_t, std::string> columnNames(const XmlElement& header) {
    std::map<std::size_t, std::string> names;
    const auto cells = dataOfCells(header);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i] && !contains(cells[i]->text(), "#"))
            names[i] = cells[i]->text();
    }
    return names;
}

AmfValue valueOf(const XmlElement& data, std::string_view uri) {
    const std::string type = data.attributeInNamespace(uri, "Type");
    if (type == "Number")
        return textToNumber(data.text());
    if (type == "String")
        return replaceFirst(data.text(), "\\n", "\n");
    if (type == "Boolean")
        return textToNumber(data.text()) == 1;
    throw Error(fmt::format("*** ERROR *** ParseXmlDefData encountered unhandled data type: [{}]", type));
}

Workbook::Sheet readSheet(const std::vector<XmlElement>& rows, std::string_view uri) {
    Workbook::Sheet sheet;
    if (rows.empty())
        return sheet;
    const auto columns = columnNames(rows.front());
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // Index 1 is the second row, so its number is 2. Rows without values are dropped below but
        // still counted here, so the numbers of later rows don't move up.
        Workbook::Row row{static_cast<int>(i) + 1, {}};
        const auto cells = dataOfCells(rows[i]);
        for (const auto& [position, name] : columns) {
            // A row may be shorter than the header. A missing or empty cell leaves no entry under
            // that name, so readers must allow for its absence.
            if (position < cells.size() && cells[position])
                row.values[name] = valueOf(*cells[position], uri);
        }
        if (!row.values.empty())
            sheet.push_back(std::move(row));
    }
    return sheet;
}

const char* reasonToSkip(const std::string& sheetName) {
    // The test is on any part of the name in lower case, so "Datasheet" is skipped just as
    // "Sheet1" is.
    if (contains(toLower(sheetName), "sheet"))
        return "it has a default name, ex: 'sheet_1'";
    return contains(sheetName, "#") ? "it has '#' in the name" : nullptr;
}

} // namespace

Workbook Workbook::parseXmlDefData(const XmlDocument& document) {
    const std::string_view uri = document.root().namespaceUri();
    Utils::trace(fmt::format("ParseXmlDefData - file namespace: {}", uri));

    Workbook workbook;
    int numProcessed = 0;
    for (const XmlElement& worksheet : document.root().children()) {
        if (!contains(worksheet.name(), "Worksheet"))
            continue;
        const std::string name = worksheet.attributeInNamespace(uri, "Name");
        if (const char* reason = reasonToSkip(name)) {
            Utils::trace(fmt::format("  ignoring worksheet '{}' because {}", name, reason));
            continue;
        }
        Utils::trace(fmt::format("  processing worksheet '{}'", name));
        const std::vector<XmlElement> rows = rowsOf(worksheet);
        workbook.mSheets[name] = readSheet(rows, uri);
        ++numProcessed;
        // This count includes the header and rows without values, so it can exceed the number of
        // rows stored.
        Utils::trace(fmt::format("    *** Finished processing worksheet '{}', contained {} rows", name, rows.size()));
    }
    Utils::trace(
        fmt::format("*** Finished processing Microsoft Excel XML file, contained {} worksheets", numProcessed));
    return workbook;
}

const Workbook::Sheet& Workbook::sheet(std::string_view name) const {
    // Static, so the reference returned for an unknown name stays valid after the call.
    static const Sheet none;
    const auto found = mSheets.find(name);
    return found == mSheets.end() ? none : found->second;
}

} // namespace runevale
