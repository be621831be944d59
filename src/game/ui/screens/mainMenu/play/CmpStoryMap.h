#pragma once

#include "Common.h"
#include "engine/controls/ScrollContainer.h"

#include <vector>

namespace runevale {

class CmpStageButton;
class DefStage;
class DefStoryDifficulty;

/// The scrolling strip of the story map: the places reached so far, their stages, the trail between them and the hero.
class CmpStoryMap : public ScrollContainer {
public:
    /// Points a second.
    static constexpr double MAP_SCROLL_VELOCITY_KEYBOARD = 225;
    static constexpr int LOCATION_GAP_X = 0;
    static constexpr int LOCATION_SIDE_GAP_X = 50;
    static constexpr int LOCATION_SCALE = 2;

    /// `panelWidth` is what the stage details may cover of the right side.
    CmpStoryMap(const DefStoryDifficulty& difficulty, Size size, int panelWidth,
                Callback<void(const DefStage&)> onStageClickedCB);

    /// The unlocked stage that lies farthest along the map.
    const DefStage& rightmostStage() const;
    CmpStageButton* firstStageButton() const { return mStageButtons.at(0); }

    /// Puts the hero beside the stage and brings it into view at once.
    void startAt(const DefStage& stageDef);
    void showEquippedHero();
    /// Scrolls as a held key does in that time; `direction` is -1 for left and 1 for right.
    void scrollByKey(int direction, double seconds);

private:
    static int getMaxVisibleLocation();
    /// The top left corner of the stage's icon.
    Point getStagePosition(const DefStage& stageDef) const;
    double locationX(int locationId) const;
    double centeringPosition(double mapX) const;

    void addPictures();
    void addStages();
    void addConnector(Sprite& layer, const DefStage& from, const DefStage& to) const;
    void addHero();
    void placeHero(const DefStage& stageDef);
    void stageClickedCB(const DefStage& stageDef, CmpStageButton& button);

    const DefStoryDifficulty& mDifficulty;
    int mPanelWidth;
    Callback<void(const DefStage&)> mOnStageClickedCB;
    double mSideWidth;
    double mLocationWidth;
    int mLocationTop;
    /// Carried from frame to frame, since on a fast display one frame's way is less than a point.
    double mKeyScrollRemainder = 0;
    Ref<Sprite> mMap;
    std::vector<Ref<CmpStageButton>> mStageButtons;
    Ref<MultiAnimationClip> mHero;
};

} // namespace runevale
