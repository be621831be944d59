#pragma once

#include "Common.h"
#include "engine/controls/Control.h"

#include <vector>

namespace runevale {

class CmpResultsStars;
class ScreenGameOver;

/// The window that tells how a battle went. Its buttons are the only way out of the battle.
class CmpGameOverResults : public Control {
public:
    explicit CmpGameOverResults(ScreenGameOver* parentScreen);

    /// The top of the row of buttons.
    int mainButtonStartY() const;

protected:
    void initialize() override;

private:
    /// Returns the bottom of the title.
    double addWindow();
    /// Returns the top of the rows.
    double addRows(double titleBottom);
    void addStars(double titleBottom, double rowsTop);
    void addButtons();
    Button* addButton(std::string_view token, void (CmpGameOverResults::*action)());
    bool mayOfferNextStage() const;

    void starLandedCB();
    void countFinishedStage();

    void scoreClickedCB();
    void retryClickedCB();
    void leaveClickedCB();
    void nextClickedCB();

    WeakRef<ScreenGameOver> mParentScreen;
    bool mIsStory;
    bool mMapTutorialIsDue;
    Ref<CmpResultsStars> mStars;
    std::vector<Button*> mButtons;
    /// MAP, or HOME outside the story.
    Button* mLeaveButton = nullptr;
    Ref<FocusManager> mFocusManager;
};

} // namespace runevale
