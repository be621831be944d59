#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

using CsvRow = std::vector<std::string>;

/// Reads RFC 4180 text: a quoted cell may hold commas, line breaks and doubled quotes. A byte-order mark and empty
/// lines are skipped. A quote left open throws an Error naming `name` and the line.
std::vector<CsvRow> parseCsv(std::string_view text, const std::string& name);

} // namespace engine
