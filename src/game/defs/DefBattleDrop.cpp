/*
 * Finds the pictures and the idle animation of a drop by its id.
 */
#include "game/defs/DefBattleDrop.h"

#include "engine/data/FieldTable.h"
#include "engine/display/Texture.h"

#include <fmt/format.h>

namespace runevale {

RECORD_FIELDS(DefBattleDrop, DefId, Data, BaseSpawnChancePercent)

TextureList DefBattleDrop::getTextures() const {
    // The closing underscore matters: without it the prefix for drop 1 would also fit drop 12.
    return themeTextures(fmt::format("drop_{}_", DefId));
}

std::string DefBattleDrop::getIdleAnimationName() const {
    return fmt::format("drop_idle_{}", DefId);
}

} // namespace runevale
