#pragma once

#include "Common.h"
#include "engine/core/Callback.h"
#include "framework/ui/popups/PopupDataBase.h"

namespace runevale {

class DefStoryDifficulty;

/// The options of the popup that lists the story's quests.
class PopupDataStoryQuestList : public PopupDataBase {
public:
    PopupDataStoryQuestList(const DefStoryDifficulty& storyDifficultyDef, Callback<> closedCB)
        : StoryDifficultyDef(&storyDifficultyDef), ClosedCB(std::move(closedCB)) {}

    const DefStoryDifficulty* StoryDifficultyDef;
    /// Runs when the close button is pressed, before the popup goes.
    Callback<> ClosedCB;
};

} // namespace runevale
