#pragma once

#include "game/ui/screens/ScreenWithNavigation.h"

namespace runevale {

class CmpMenuButton;

/// The last screen of a battle: the results over the darkened scene, with the ways to spend and share them.
class ScreenGameOver : public ScreenWithNavigation {
public:
    /// Unlocks what the battle has earned in the shop, before the STORE button looks for it.
    ScreenGameOver();

    // Each returns whether its tutorial shows.
    bool showUpgradesStoreTutorial();
    bool showTwitterTutorial();

protected:
    void initialize() override;
    const DefStoryDifficulty& storyDifficulty() const override;

private:
    void addShade();
    void addResults();
    void addServiceIcons();
    CmpMenuButton* addServiceIcon(std::string_view picture, void (ScreenGameOver::*action)(), double x);
    /// Off while a view of the platform is open, so that no second one is asked for.
    void setServiceIconsLive(bool live);

    void shareClickedCB();
    void shareClosedCB();
    void leaderboardClickedCB();
    void achievementsClickedCB();
    void serviceViewClosedCB() { setServiceIconsLive(true); }

    std::vector<Ref<CmpMenuButton>> mServiceIcons;
    Ref<CmpMenuButton> mShareIcon;
};

} // namespace runevale
