/*
 * Finds a special's name, description and picture by DefId alone. Cost is loaded, but cost()
 * answers with CostNoIap.
 */
#include "game/defs/DefSpecial.h"

#include "engine/data/FieldTable.h"

namespace runevale {

RECORD_FIELDS(DefSpecial, DefId, Cost, CostNoIap, SpecialTier, DisplayOrder)

std::string DefSpecial::getName() const {
    return text("special_name_", DefId);
}

std::string DefSpecial::getDescription() const {
    return text("special_desc_", DefId);
}

Texture* DefSpecial::getIconTexture() const {
    return themeTexture("special_", DefId);
}

} // namespace runevale
