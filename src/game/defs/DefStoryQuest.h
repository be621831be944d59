#pragma once

#include "game/defs/DefQuest.h"

namespace runevale {

/// A quest of one story difficulty.
class DefStoryQuest : public DefQuest {
public:
    int StoryDifficultyDefId = 0;

    static const FieldTable<DefStoryQuest>& fields();
};

} // namespace runevale
