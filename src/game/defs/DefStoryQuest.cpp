/*
 * Registers the quest's columns, the inherited DefQuest fields together with its difficulty's id.
 */
#include "game/defs/DefStoryQuest.h"

#include "engine/data/FieldTable.h"

namespace runevale {

RECORD_FIELDS(DefStoryQuest, DefId, ReferenceGameStatName, RequiredValue, SingleGame, RewardGems, StoryDifficultyDefId)

} // namespace runevale
