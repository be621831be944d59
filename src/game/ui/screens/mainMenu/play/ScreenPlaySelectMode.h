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
    void draw() override;

private:
    /// Returns the new page's index.
    int addPage(DisplayObject* page);
    void addPages();
    /// Turns to the page that the notes in `Globals` ask for, clearing the note it follows; without a note, to the
    /// highest difficulty that is open.
    void showChosenPage();
    void showPage(int index, bool slide);
    int highestUnlockedStoryPage() const;

    void storyDifficultyPlayClickedCB(int difficultyId);
    void endlessModePlayClickedCB();
    void arenaModePlayClickedCB();
    void pageChosenCB();

    Ref<ScrollContainer> mPages;
    Ref<PageIndicator> mPageIndicator;
    int mEndlessPage = -1;
    int mArenaPage = -1;
    /// The first page comes at once, and so does a story page that a draw turns to; every other change slides.
    bool mSlideToPage = false;
};

} // namespace runevale
