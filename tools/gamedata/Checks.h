#pragma once

#include "framework/DefDataManager.h"
#include "tools/gamedata/Problems.h"

#include <filesystem>

namespace runevale {
class Workbook;
}

namespace runevale::gamedata {

// The game forgives much in its data, and fails on the rest only in the middle of play. These checks refuse both.

/// Every sheet is filled, has all its columns, repeats no id, and holds no value that its field would change.
void checkCells(const Workbook& workbook, const DefDataManager& data, Problems& problems);

// The others need a registry on which `finalInit` has run.

/// Enemies, their skills and modifiers, and what is found on the road.
void checkBattles(const DefDataManager& data, Problems& problems);
/// Timelines, challenges, locations, and the order in which the story opens things.
void checkStory(const DefDataManager& data, Problems& problems);
/// Everything that is bought or unlocked.
void checkShop(const DefDataManager& data, Problems& problems);
/// Quests, achievements, scores and the statistics screen.
void checkGoals(const DefDataManager& data, Problems& problems);
/// The pictures, sounds and texts that the rows imply are in the pack at `assets`.
void checkContent(const DefDataManager& data, const std::filesystem::path& assets, Problems& problems);

/// All the checks that need nothing but the registry.
inline void checkRules(const DefDataManager& data, Problems& problems) {
    for (const auto check : {checkBattles, checkStory, checkShop, checkGoals})
        check(data, problems);
}

} // namespace runevale::gamedata
