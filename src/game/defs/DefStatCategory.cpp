/*
 * Turns a comma-separated list of statistic ids into typed values for one section of the
 * statistics screen, and looks up the section's title.
 */
#include "game/defs/DefStatCategory.h"

#include "engine/data/FieldTable.h"
#include "engine/data/Text.h"

#include <fmt/format.h>

namespace runevale {

RECORD_FIELDS(DefStatCategory, DefId, GameStatIdsString)

std::vector<GameStatType> DefStatCategory::gameStatIds() const {
    std::vector<GameStatType> stats;
    for (const std::string& piece : split(GameStatIdsString, ",")) {
        const int id = textToInt(piece);
        // Checked before the cast, so only ids from 0 to NUM_STATS - 1 become a GameStatType.
        if (id < 0 || id >= NUM_STATS)
            throw Error(fmt::format("Statistics category {} lists [{}], which is no game stat ID", DefId, piece));
        stats.push_back(static_cast<GameStatType>(id));
    }
    return stats;
}

std::string DefStatCategory::title() const {
    return text("stats_category_title_", DefId);
}

} // namespace runevale
