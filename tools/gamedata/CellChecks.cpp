/*
 * Compares the raw cells of the workbook with what the record types make of them. Each row is
 * loaded into a fresh record through the type's field table and read back, so a cell that changed
 * on the way is reported along with missing columns and bad ids.
 */
#include "engine/data/FieldTable.h"
#include "framework/DefSheets.h"
#include "framework/Workbook.h"
#include "tools/gamedata/Checks.h"

#include <fmt/format.h>

#include <set>

namespace runevale::gamedata {
namespace {

/// Text in a number's column, a fraction in an integer's and "no" in a flag's would all load as something else.
bool survivesConversion(const AmfValue& cell, const AmfValue& stored) {
    // A text field takes any cell, numbers included. Elsewhere 2.5 that reads back as 2 fails.
    return stored.text() || (!cell.text() && stored.toNumber() == cell.toNumber());
}

template <class Def>
void checkSheet(std::string_view name, const Workbook::Sheet& rows, Problems& problems) {
    const FieldTable<Def>& fields = Def::fields();
    if (!problems.sheet(name).require(!rows.empty(), "the sheet is missing or empty"))
        return;
    for (const std::string_view column : fields.names()) {
        // Fields that hold an array are not demanded as columns. The first row stands for the
        // whole sheet.
        const bool filledByAnotherSheet = fields.get(Def(), column).array() != nullptr;
        problems.sheet(name).require(filledByAnotherSheet || rows.front().values.contains(std::string(column)),
                                     fmt::format("there is no column {}", column));
    }

    std::set<int> ids;
    for (const Workbook::Row& row : rows) {
        Def record;
        for (const auto& [column, cell] : row.values)
            fields.set(record, column, cell);
        // The id is itself a cell, so keyOf() is of use only after the loop above has set the
        // fields.
        const Place place = problems.row(name, keyOf(record));
        place.require(ids.insert(keyOf(record)).second, "an earlier row has the same id");
        // DefScore alone may have an id below 1.
        place.require(keyOf(record) > 0 || std::is_same_v<Def, DefScore>, "ids start at 1");
        for (const auto& [column, cell] : row.values) {
            if (!survivesConversion(cell, fields.get(record, column)))
                place.report(fmt::format("{} cannot hold '{}'", column, cell.toText()));
        }
    }
}

} // namespace

void checkCells(const Workbook& workbook, const DefDataManager& data, Problems& problems) {
    forEachSheet(
        data,
        [&]<class Def>(std::string_view name, const DefTable<Def>&) {
            checkSheet<Def>(name, workbook.sheet(name), problems);
        },
        [&](std::string_view name, const auto&) { checkSheet<DefEnemySkill>(name, workbook.sheet(name), problems); });
}

} // namespace runevale::gamedata
