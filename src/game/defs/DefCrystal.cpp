/*
 * Builds a crystal's texts. The name goes by DefId but the effect by EffectType, so crystals of
 * one type share a sentence and differ only in the value.
 */
#include "game/defs/DefCrystal.h"

#include "Localize.h"
#include "engine/data/FieldTable.h"

namespace runevale {

RECORD_FIELDS(DefCrystal, DefId, WeightedChance, EffectType, EffectValue, BonusDamagePercent)

std::string DefCrystal::name() const {
    return text("crystal_name_", DefId);
}

std::string DefCrystal::effectDesc() const {
    return fillPlaceholders(text("crystal_effect_", EffectType), {{"[value]", EffectValue}});
}

} // namespace runevale
