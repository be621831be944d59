#pragma once

#include "Common.h"
#include "engine/data/AmfValue.h"

#include <map>
#include <string>
#include <vector>

namespace runevale {

/// The sheets of an Excel 2003 XML spreadsheet, as rows of named values.
///
/// Cells are taken by position and `ss:Index` is ignored, so an export must write every cell up to a row's last value.
/// Sheets with a default name are skipped, and so are sheets and columns with "#" in theirs.
class Workbook {
public:
    struct Row {
        /// As a spreadsheet program shows it: the header is row 1.
        int number = 0;
        /// By column name: a Boolean, a text or a real.
        std::map<std::string, AmfValue> values;
    };
    using Sheet = std::vector<Row>;

    static Workbook parseXmlDefData(const XmlDocument& document);

    /// Empty when there is no such sheet.
    const Sheet& sheet(std::string_view name) const;

private:
    std::map<std::string, Sheet, std::less<>> mSheets;
};

} // namespace runevale
