#pragma once

#include "Common.h"
#include "engine/runtime/KeyCode.h"
#include "framework/ui/popups/PopupBase.h"
#include "game/StageStarType.h"
#include "tests/support/engine/StageDriver.h"

#include <map>

namespace engine {
class Screen;
}

namespace runevale {

class GameSave;
class Player;
class SceneGame;
class Shell;
class TileBoard;
enum class GameStatType : int;
enum class StateType : int;
enum class TileBgType : int;

enum class Edition { Desktop, Touch };

/// How to start the game. The defaults give the edition as a player gets it, with nothing saved yet.
struct GameOptions {
    Edition edition = Edition::Desktop;
    /// Unset: a 1920 x 1080 computer, or the touch edition's own phone.
    std::optional<DeviceFacts> device;
    /// Runs at every start, after the edition has set its switches and before anything reads them: the place to change
    /// a switch or to give the runtime a fake service or storage.
    std::function<void()> configure;
    /// Unset: the edition's own shell.
    std::function<Ref<Shell>()> createShell;
    std::uint64_t seed = 1;
    /// Empty: the pack beside the executable, and a storage folder of the driver's own.
    std::filesystem::path resourceDirectory;
    std::filesystem::path storageDirectory;
    /// Off, the driver returns before the first frame.
    bool waitForMenu = true;
    bool allowErrors = false;
    /// Loads as the real programs do, on worker threads and with every picture decoded: for measuring.
    bool realLoading = false;
};

DeviceFacts androidDevice(int screenWidth, int screenHeight);
DeviceFacts iosDevice(int screenWidth = 1334, int screenHeight = 750);

/// Plays the real game without a window, from its launch. An uncaught error of the game is raised from the call that
/// ran into it, unless errors are allowed.
class GameDriver : public StageDriver {
public:
    static constexpr double SETTLE_SECONDS = 0.6;

    explicit GameDriver(Edition edition = Edition::Desktop) : GameDriver(GameOptions{.edition = edition}) {}
    explicit GameDriver(GameOptions options);

    /// Ends the run without a last save, as a power cut would, and launches again on the same storage.
    void restart();
    /// Closes the window, which saves, and launches again.
    void quitAndRestart();

    /// True from the launch or a change of scene until the loading screen has faded away.
    bool isLoading() const;
    void waitUntilLoaded();

    /// The slot in play.
    GameSave& save() const;
    /// Marks every tutorial as seen in the slot in play.
    void skipTutorials();

    /// The menu screen that shows and its name in `SceneMainMenu`; null and empty outside the menu scene.
    Screen* screen() const;
    std::string screenName() const;
    /// Goes straight to a menu screen.
    void showScreen(const std::string& name);
    /// Goes straight into a story battle, and waits until it has loaded.
    void startStage(int stageDefId, StageStarType star = {});
    /// Replaces what the hero meets in a stage, for this run: `setTimeline(1, "E1,$,G")`.
    void setTimeline(int stageDefId, const std::string& timeline);

    // The running battle.
    SceneGame& battle() const;
    TileBoard& board() const;
    Player& hero() const;
    StateType state() const;
    /// A statistic of the slot in play.
    int stat(GameStatType type) const;
    /// What the hero has lost to enemies' skills since the last word was submitted.
    double lastEnemyDamage() const { return mLastEnemyDamage; }

    /// Gives the tiles these letters, row by row and ignoring blanks, and each listed letter a background.
    void setBoard(std::string_view letters, const std::map<char, TileBgType>& backgrounds = {});
    /// The hero stands before an enemy or a gem sack, and the board waits for a word.
    bool isPlayersTurn() const;
    /// Closes hints and enemy callouts until it is.
    void waitForTurn();
    void waitForState(StateType wanted);
    /// Taps a tile for each letter.
    void spellWord(std::string_view word);
    void submitWord();
    /// Waits for the turn, spells and submits the word, and waits until the obstacle has answered.
    void playWord(std::string_view word);
    /// The word of the board whose letters weigh most; empty when there is none.
    std::string bestWord() const;
    /// Taps a tile of the chest's guessing game.
    void guessLetter(char letter);
    /// Plays on as a good player does, through hints, chests, merchants and popups, until `condition` holds.
    void playUntil(const std::function<bool()>& condition, double maxSeconds = 900);
    bool showsResults() const;
    void playToResults();

    /// The active popup and the dialog that shows, if they are of the given class.
    template <class T = PopupBase>
    T* popup() const {
        return dynamic_cast<T*>(activePopup());
    }
    template <class T = DisplayObject>
    T* dialog() const {
        return dynamic_cast<T*>(activeDialog());
    }

    /// A spot at which nothing of a battle or of its results can be pressed.
    static Point idleSpot();
    /// Taps the showing text of a token.
    void tapToken(std::string_view token);
    /// These tap, and let whatever slides or grows in answer come to rest.
    void clickToken(std::string_view token);
    void clickNamed(std::string_view name);
    bool showsToken(std::string_view token) const;
    /// Whether a line of this run's debug output holds `part`.
    bool logged(std::string_view part);

private:
    void launch();
    DisplayObject* activePopup() const;
    DisplayObject* activeDialog() const;
    /// Returns whether a hint or an enemy's callout was in the way.
    bool closeInterruption();
    void makeMove();

    GameOptions mOptions;
    double mLastEnemyDamage = 0;
};

} // namespace runevale
