#include "engine/data/Csv.h"

#include "engine/data/Error.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr std::string_view CELL_ENDS = ",\r\n";

std::string readCell(std::string_view text, std::size_t& position, const std::string& name) {
    std::string cell;
    const std::size_t start = position;
    while (position < text.size() && text[position] == '"') {
        const std::size_t closing = text.find('"', position + 1);
        if (closing == std::string_view::npos) {
            const auto line = std::ranges::count(text.substr(0, start), '\n') + 1;
            throw Error(fmt::format("{}, line {}: a quote is never closed", name, line));
        }
        // A doubled quote reads as one quoted run ending and the next beginning.
        const std::size_t from = position == start ? position + 1 : position;
        cell += text.substr(from, closing - from);
        position = closing + 1;
    }
    const std::size_t end = std::min(text.find_first_of(CELL_ENDS, position), text.size());
    cell += text.substr(position, end - position);
    position = end;
    return cell;
}

} // namespace

std::vector<CsvRow> parseCsv(std::string_view text, const std::string& name) {
    std::vector<CsvRow> rows;
    std::size_t position = text.starts_with(BYTE_ORDER_MARK) ? BYTE_ORDER_MARK.size() : 0;
    while ((position = text.find_first_not_of("\r\n", position)) != std::string_view::npos) {
        CsvRow& row = rows.emplace_back();
        row.push_back(readCell(text, position, name));
        while (position < text.size() && text[position] == ',')
            row.push_back(readCell(text, ++position, name));
    }
    return rows;
}

} // namespace engine
