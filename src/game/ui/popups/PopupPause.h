#pragma once

#include "Common.h"
#include "framework/ui/popups/PopupBase.h"
#include "game/ui/battle/BattleHold.h"

namespace runevale {

class CmpResolutionChoice;

/// Stops a battle, shows its quests, and offers to quit, retry or resume it.
class PopupPause : public PopupBase {
public:
    using PopupBase::PopupBase;

    /// Lays everything out at once, for when rendering is about to stop.
    void forceDraw();

protected:
    void initialize() override;
    void draw() override;

private:
    void createBackground();
    void createButtons();
    void addResolutionChoice();
    void placeResolutionPanel(const Rect& area);
    void confirm(const char* questionToken, Event& press, void (PopupPause::*action)());
    void quit();
    void retry();
    void resume();
    void keyPressedCB(KeyboardEvent& event);

    BattleHold mHold;
    Ref<FocusManager> mFocus;
    Ref<CmpResolutionChoice> mResolutionChoice;
    Ref<NineSliceImage> mResolutionPanel;
};

} // namespace runevale
