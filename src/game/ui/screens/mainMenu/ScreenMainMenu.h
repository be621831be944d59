/*
 * Declares the title screen, which reports menu choices as named events and does the rest itself.
 * The events leave through sends, the web links through opens, and the private callbacks lead
 * mState from one stage to the next.
 */
#pragma once

#include "game/ui/screens/ScreenBase.h"

#include <vector>

namespace runevale {

class CmpMainButtonWithIcon;
class CmpSaveFileSelect;

/// The title screen. Under the logo it shows the start button, the save slots or the main buttons.
class ScreenMainMenu : public ScreenBase {
public:
    static constexpr const char* SHOW_MAIN_SELECT_MODE = "showMainSelectMode";
    static constexpr const char* SHOW_MAIN_PLAYER_STATS = "showMainPlayerStats";
    static constexpr const char* SHOW_MAIN_ACHIEVEMENTS = "showMainAchievements";
    static constexpr const char* SHOW_MAIN_SUPPORTERS = "showMainSupporters";
    static constexpr const char* SHOW_MAIN_OPTIONS = "showMainOptions";
    // Shared by all the screen's tweens, so that fades and slides started together also end
    // together.
    static constexpr double TWEEN_TIME_SECONDS = 0.3;
    static constexpr int BUTTON_EDGE_GAP = 10;

    // Start leads to the slot window and that to the main buttons, from which the window can be
    // opened again. Nothing leads back to the start button.
    enum class State { STATE_SHOW_START_BUTTON, STATE_SHOW_SAVE_SLOT_WINDOW, STATE_SHOW_MAIN_BUTTONS };

    ScreenMainMenu();

    State state() const { return mState; }

protected:
    void initialize() override;
    void draw() override;

private:
    using Action = Callback<void(Event&)>;

    Action sends(const char* event);
    Action opens(const std::string& url);
    void addScenery();
    void makeRoomForSaveWindow(bool windowShows);
    void addMainColumn();
    void addIconColumns();
    Ref<CmpMainButtonWithIcon> addIcon(const std::string& picture, const Action& action, double x, int placeFromBottom);
    void addEditionExtras();
    void layOutMainColumn();
    /// On the ground, or between the title and the figures where the screen is tall enough for it.
    double saveWindowRestY() const;

    void startClickedCB();
    void saveSlotsClickedCB();
    void slideSaveWindowIn();
    void saveFileSelectedCB(int slotIndex);
    void saveWindowGoneCB();
    void leaderboardClickedCB();

    State mState = State::STATE_SHOW_START_BUTTON;
    // Holders at x 0 whose pictures are placed inside them, so that a shift is a plain x offset.
    Ref<Sprite> mHeroes;
    Ref<Sprite> mCreatures;
    Ref<Image> mTitle;
    Ref<Control> mStartButton;
    Ref<Sprite> mButtonGroup;
    // Top to bottom, in the order of adding; the icons aren't in it.
    std::vector<Ref<Control>> mMainColumn;
    Ref<CmpMainButtonWithIcon> mSaveSlotsButton;
    // Null where the game center manager shows no leaderboard button.
    Ref<CmpMainButtonWithIcon> mLeaderboardButton;
    Ref<CmpSaveFileSelect> mSaveWindow;
};

} // namespace runevale
