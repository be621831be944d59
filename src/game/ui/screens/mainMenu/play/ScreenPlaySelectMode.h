#pragma once

#include "game/ui/screens/ScreenBase.h"

namespace runevale {

/// The choice between the story, endless and arena modes, a page for each.
class ScreenPlaySelectMode : public ScreenBase {
public:
    static constexpr const char* SHOW_PLAY_STORY_MAP = "showPlayStoryMap";

    ScreenPlaySelectMode();

protected:
    void initialize() override;

private:
    /// Returns the new page's index.
    int addPage(DisplayObject* page);
    void addPages();
    /// Reads and clears the notes in `Globals` that say where the player has come from.
    int takeFirstPage() const;

    void storyDifficultyPlayClickedCB(int difficultyId);
    void endlessModePlayClickedCB();
    void arenaModePlayClickedCB();
    void pageChosenCB();

    Ref<ScrollContainer> mPages;
    Ref<PageIndicator> mPageIndicator;
    int mEndlessPage = -1;
    int mArenaPage = -1;
};

} // namespace runevale
