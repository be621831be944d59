#pragma once

#include "Common.h"
#include "engine/display/Sprite.h"

namespace engine {
class ScreenNavigator;
}

namespace runevale {

class LoadingScreen;

/// The scene of the menu screens, entered at launch and after every battle. Its first entry also brings up what the
/// whole game needs: the game data, the profile, the platform services, the theme and the skeletons.
class SceneMainMenu : public Sprite {
public:
    static constexpr const char* MAIN_MENU = "mainMenu";
    static constexpr const char* MAIN_SELECT_MODE = "mainSelectMode";
    static constexpr const char* PLAY_STORY_MAP = "playStoryMap";
    static constexpr const char* MAIN_PLAYER_STATS = "mainPlayerStats";
    static constexpr const char* MAIN_ACHIEVEMENTS = "mainAchievements";
    static constexpr const char* MAIN_SUPPORTERS = "mainSupporters";
    static constexpr const char* MAIN_OPTIONS = "mainOptions";

    /// Fades the menu music in as `Globals::CurSong`, if the edition and the player want music.
    static void startMusic();
    /// The files of the first entry, which also has to load what the whole game needs.
    static void enqueueFirstEntryAssets(AssetManager& assets);

    /// Null until the scene has loaded.
    ScreenNavigator* navigator() const { return mNavigator; }

protected:
    void onAddedToStage() override;
    void onDispose() override;

private:
    void init();
    void addScreens();
    void fadeStartedCB();
    void coveredCB();

    bool mIsFirstEntry = false;
    Ref<LoadingScreen> mLoadingScreen;
    Ref<ScreenNavigator> mNavigator;
};

} // namespace runevale
