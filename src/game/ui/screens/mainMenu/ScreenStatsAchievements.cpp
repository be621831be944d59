/*
 * Fills the list with one row for each achievement definition in the game data.
 */
#include "game/ui/screens/mainMenu/ScreenStatsAchievements.h"

#include "Globals.h"
#include "engine/controls/List.h"
#include "framework/DefDataManager.h"
#include "game/ui/listItemRenderers/ItemRendererAchievement.h"

namespace runevale {

void ScreenStatsAchievements::fillList(List& list) {
    std::vector<const DefAchievement*> achievements;
    // Bound by reference, so the pointers lead to the stored definitions and not to loop copies.
    for (const auto& [id, achievement] : Globals::GameData->getAchievementDefs())
        achievements.push_back(&achievement);
    list.setItems<ItemRendererAchievement>(achievements);
}

} // namespace runevale
