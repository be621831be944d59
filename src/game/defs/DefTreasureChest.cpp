/*
 * Chooses the treasures a chest offers and builds the names of its animations and textures.
 * getTreasures first has drawOneOfEachKind reduce the game's treasures to a single candidate per
 * RewardType, then picks from those at random without putting any back. The rarity range and the
 * player's potions decide which treasures take part at all.
 */
#include "game/defs/DefTreasureChest.h"

#include "Globals.h"
#include "Utils.h"
#include "engine/data/FieldTable.h"
#include "engine/display/Texture.h"
#include "framework/DefDataManager.h"
#include "framework/PlayerDataManager.h"

#include <fmt/format.h>

namespace runevale {

namespace {

// A potion stays out when the player already has the maximum of it or the profile does not let it
// into chests; other kinds are not held back.
bool potionIsWithheld(const DefTreasure& treasure) {
    const PlayerDataManager& profile = *Globals::PlayerData;
    if (treasure.RewardType == DefTreasure::CONSUMABLE_HP_POTION)
        return profile.hasMaxNumberOfPotions(DefConsumable::HEALTH_POTION_ID) ||
               !profile.addHealthPotionsToTreasureChests();
    if (treasure.RewardType == DefTreasure::CONSUMABLE_PURIFY_POTION)
        return profile.hasMaxNumberOfPotions(DefConsumable::PURIFY_POTION_ID) ||
               !profile.addPurifyPotionsToTreasureChests();
    return false;
}

} // namespace

RECORD_FIELDS(DefTreasureChest, DefId, NumTreasures, MinTreasureRarity, MaxTreasureRarity)

DefList<DefTreasure> DefTreasureChest::getTreasures() const {
    DefList<DefTreasure> candidates = drawOneOfEachKind();
    // Checked up front because the loop below removes a candidate per pick and would run out.
    // Withheld potions lower this count too.
    if (std::ssize(candidates) < NumTreasures)
        throw Error(fmt::format("DefTreasureChest.getTreasures tried to select {} treasures, but only {} treasure defs "
                                "were found that have a rarity of {} or less",
                                NumTreasures, candidates.size(), MaxTreasureRarity));

    DefList<DefTreasure> picks;
    while (std::ssize(picks) < NumTreasures) {
        const auto pick = candidates.begin() + Utils::randomIntFromRange(0, static_cast<int>(candidates.size()));
        // The pick is stored before the erase, which invalidates the iterator.
        picks.push_back(*pick);
        candidates.erase(pick);
    }
    return picks;
}

bool DefTreasureChest::offersRarityOf(const DefTreasure& treasure) const {
    return treasure.Rarity >= MinTreasureRarity && treasure.Rarity <= MaxTreasureRarity;
}

DefList<DefTreasure> DefTreasureChest::drawOneOfEachKind() const {
    // The keys are views of the RewardType strings inside the definitions, so those must outlive
    // this map.
    std::map<std::string_view, DefList<DefTreasure>> byKind;
    for (const auto& [id, treasure] : Globals::GameData->getTreasureDefs()) {
        if (!offersRarityOf(treasure))
            continue;
        if (potionIsWithheld(treasure))
            Utils::trace(fmt::format("Treasure {} [{}] is left out of the chest", id, treasure.RewardType));
        else
            byKind[treasure.RewardType].push_back(&treasure);
    }

    DefList<DefTreasure> candidates;
    // Weights count only within a kind, so a kind with five treasures yields one candidate, just
    // like a kind with one.
    for (const auto& [kind, group] : byKind)
        candidates.push_back(group.size() == 1 ? group.front() : Utils::weightedChanceSelect(group));
    return candidates;
}

// The other names build on this one: chest 3 opens with "treasure_chest_3_open" and its texture
// prefix is "treasure_chest_3_open_".
std::string DefTreasureChest::getIdleAnimationName() const {
    return fmt::format("treasure_chest_{}", DefId);
}

std::string DefTreasureChest::getOpenAnimationName() const {
    return getIdleAnimationName() + "_open";
}

std::string DefTreasureChest::getDeathAnimationName() const {
    return getIdleAnimationName() + "_death";
}

TextureList DefTreasureChest::getIdleTextures() const {
    return obstacleTextures(getIdleAnimationName() + "_idle_");
}

TextureList DefTreasureChest::getOpenTextures() const {
    return obstacleTextures(getOpenAnimationName() + "_");
}

TextureList DefTreasureChest::getDeathTextures() const {
    return obstacleTextures(getDeathAnimationName() + "_");
}

} // namespace runevale
