#pragma once

#include "Common.h"
#include "framework/ui/popups/PopupBase.h"
#include "game/ui/battle/BattleHold.h"
#include "game/ui/battle/HelpCategory.h"

namespace runevale {

class CmpGameHud;
class CmpHelpIcon;
class SceneGame;

/// Freezes the battle and lays an icon over everything on the screen that has an explanation.
class PopupHelp : public PopupBase {
public:
    /// How far the EXIT HELP button reaches past the HUD's help and pause buttons on each side.
    static constexpr int CLOSE_BUTTON_MARGIN = 5;

    PopupHelp(SceneGame* gameScene, std::shared_ptr<PopupDataBase> popupData);

    /// Where EXIT HELP stands: over the HUD's help and pause buttons, `CLOSE_BUTTON_MARGIN` beyond them.
    static Rect closeButtonArea(const CmpGameHud& hud);

protected:
    void initialize() override;
    void onDispose() override { closeCallout(); }

private:
    void createCloseButton();
    void addIconAt(Point corner, HelpCategory category, int helpId = NO_HELP_ID);
    void addIconOn(const Rect& area, HelpCategory category, int helpId = NO_HELP_ID);
    void addIconOn(const DisplayObject* element, HelpCategory category, int helpId = NO_HELP_ID);
    void addHeroIcons();
    void addObstacleIcons();
    /// Returns whether its icon stands on the challenge's bar.
    bool addGoalIcon();
    void addEnemyProgressIcon(double share);
    void addStatusEffectIcons();
    /// Returns whether an encounter has taken the board's place.
    bool addEncounterIcons();
    void addControlIcons();
    void addBoardIcons();
    void explain(CmpHelpIcon& icon);
    void closeCallout();
    void keyPressedCB(KeyboardEvent& event);
    void close();

    SceneGame& mGameScene;
    CmpGameHud& mGameHud;
    BattleHold mHold;
    double mIconSize;
    /// Where EXIT HELP stands, which the explanations leave in sight.
    Rect mCloseButtonArea;
    WeakRef<Callout> mCallout;
};

} // namespace runevale
