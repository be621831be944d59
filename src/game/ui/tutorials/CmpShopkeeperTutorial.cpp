/*
 * Gives the shopkeeper's hint the text whose token ends in its id, so `UPGRADES` (2) reads
 * `shopkeeper_tutorial_2`, at a text width of 260.
 */
#include "game/ui/tutorials/CmpShopkeeperTutorial.h"

#include "Localize.h"

#include <fmt/format.h>

namespace runevale {

CmpShopkeeperTutorial::CmpShopkeeperTutorial(ShopkeeperTutorialType type, Callback<> onCloseCB)
    : CmpTutorialBase(static_cast<int>(type), std::move(onCloseCB)) {}

void CmpShopkeeperTutorial::initialize() {
    build(COMPONENT_WIDTH, Localize(fmt::format("shopkeeper_tutorial_{}", tutorialId())),
          COMPONENT_WIDTH - 2 * SIDE_GAP);
}

} // namespace runevale
