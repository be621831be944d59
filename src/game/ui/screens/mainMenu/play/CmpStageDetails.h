#pragma once

#include "Common.h"
#include "engine/controls/Control.h"
#include "game/StageStarType.h"

#include <vector>

namespace runevale {

class CmpStageDetailsTabButton;
class CmpStageStarInfo;
class CmpStageTimelinePreview;
class DefStage;

/// The panel at the right edge of the story map that describes a stage and starts it. It begins hidden, with only its
/// handle in view, and slides by itself; invalidate it when the hero has changed.
class CmpStageDetails : public Control {
public:
    static constexpr int COMPONENT_WIDTH = 190;
    static constexpr int COMPONENT_HEIGHT = 275;
    static constexpr int GAP = 20;

    explicit CmpStageDetails(const DefStage& stageDef);

    const DefStage& stageDef() const { return *mStageDef; }
    /// The chosen star stays chosen unless the new stage locks it.
    void setStageDef(const DefStage& stageDef);
    StageStarType selectedStar() const;
    void showPanel();
    /// Where it rests while hidden: the part of the handle that tucks under the panel stays on the stage too.
    double hiddenX() const;

protected:
    void draw() override;

private:
    void addTabs();
    void addButtons();
    void setHidden(bool hidden);
    void showStagePanelCompleteCB();
    void showStarTutorial();
    void playClickedCB(Event& event);

    const DefStage* mStageDef;
    bool mHidden = true;
    Ref<Label> mName;
    Ref<CmpStageTimelinePreview> mTimeline;
    Ref<TabBar> mTabBar;
    std::vector<Ref<CmpStageDetailsTabButton>> mTabs;
    Ref<CmpStageStarInfo> mStarInfo;
    Ref<Image> mTabArrow;
    Ref<Button> mPlayButton;
    Ref<Button> mHideButton;
};

} // namespace runevale
