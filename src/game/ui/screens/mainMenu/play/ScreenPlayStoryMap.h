#pragma once

#include "game/ui/screens/ScreenWithNavigation.h"

namespace runevale {

class CmpComicSelector;
class CmpStageDetails;
class CmpStoryMap;
class DefStage;

/// The screen on which a stage is chosen: the map, the chosen stage's details, and the hero's guidance around them.
class ScreenPlayStoryMap : public ScreenWithNavigation {
public:
    /// Takes up the notes that the last scene or screen left in `Globals`.
    ScreenPlayStoryMap();

protected:
    void initialize() override;
    void draw() override;
    void onDispose() override;
    void onBackButton() override;

    const DefStoryDifficulty& storyDifficulty() const override { return mDifficulty; }
    void onPopupOpening() override;
    void onShopPopupClosedCB() override;

private:
    void addStageDetails(const DefStage& stageDef);
    void addStarCounters();
    void onStageClickedCB(const DefStage& stageDef);

    void storyButtonClickedCB();
    void onComicSelectorCloseCB();
    void showFirstComic();
    void firstComicClosedCB();

    void checkAndShowMapTutorials();
    void showTutorialWhenSettled(const Callback<>& show);
    void showQuestsTutorial();
    void showRememberToBuyUpgradesTutorial();

    void keyCB(KeyboardEvent& event);
    void onEnterFrame(FrameEvent& event);

    bool mCameFromBattle;
    const DefStoryDifficulty& mDifficulty;
    Ref<CmpStoryMap> mMap;
    Ref<CmpStageDetails> mStageDetails;
    Ref<Sprite> mStarCounters;
    /// Kept once built, and a child only while it is open.
    Ref<CmpComicSelector> mComicSelector;
    Ref<Tween> mPendingTutorial;
    bool mScrollingLeft = false;
    bool mScrollingRight = false;
};

} // namespace runevale
