#pragma once

#include "Common.h"
#include "engine/core/Object.h"
#include "engine/data/Bytes.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class SkeletonFactory;
class XmlDocument;
} // namespace engine

namespace runevale {

class DefDataManager;
class GameCenterManagerBase;
class GameRoot;
class GameSettings;
class ObstacleBase;
class Player;
class PlayerDataManager;
class RatePromptManagerBase;
class SceneGame;
class SocialShareManagerBase;
class UiTheme;
class VungleManagerBase;
class WordList;

/// The registry of the run: how every part of the game reaches the others, and what one scene leaves for the next.
/// When the run ends it is emptied, and `Constants` and `ServiceSettings` get their launch values again.
class Globals {
public:
    // Made once during start-up and kept to the end of the run.
    static GameRoot* Game;
    static Ref<AssetManager> AssetManagerInstance;
    static std::map<std::string, std::string, std::less<>> LocData;
    static Ref<Image> MenuLoadingImage;
    static Ref<Image> BattleLoadingImage;
    static std::unique_ptr<DefDataManager> GameData;
    static std::unique_ptr<PlayerDataManager> PlayerData;
    static std::unique_ptr<Player> PlayerInstance;
    static std::unique_ptr<GameSettings> CurrentGameSettings;
    static std::unique_ptr<UiTheme> Theme;
    static std::unique_ptr<engine::SkeletonFactory> SkeletonFactory;
    static std::unique_ptr<GameCenterManagerBase> GameCenterMgr;
    static std::unique_ptr<SocialShareManagerBase> SocialShareMgr;
    static std::unique_ptr<RatePromptManagerBase> RatePromptMgr;
    static std::unique_ptr<VungleManagerBase> VungleMgr;
    /// Loaded by the first battle.
    static std::unique_ptr<runevale::WordList> WordList;

    // The running battle. Its scene sets and clears these.
    static SceneGame* GameSceneInstance;
    static ObstacleBase* CurObstacle;
    static Ref<TextureAtlas> LocationTextureAtlas;
    static Ref<TextureAtlas> LetterTilesTextureAtlas;
    static inline bool CurrentlyInBattle = false;
    static inline bool JustDefeatedGemSack = false;

    // Notes for the next menu scene, each cleared by the screen that acts on it. -1 means none.
    static inline bool GoToAreaMapScreen = false;
    static inline bool GoToModeSelectScreen = false;
    static inline bool GoToModeSelectArena = false;
    static inline bool GoToModeSelectEndless = false;
    static inline bool JustCameFromBattle = false;
    static inline int StoryDifficultyDefIdForMap = -1;
    static inline int StoryDifficultyDefIdForDifficultySelection = -1;
    static inline int StageDefIdToMakeVisibleOnMap = -1;
    static inline std::string BattleMusicName;

    static inline bool SavesDisabledDueToLowMemory = false;
    static inline bool ShowingSavesDisabledPopup = false;
    static inline bool ResetRatePrompt = false;
    /// Set by views that take the keyboard for themselves.
    static inline bool DisableKeys = false;
    /// The menu music while it plays.
    static Ref<SoundInstance> CurSong;

    static void initialize(GameRoot& game);
    static void InitAssetManager();
    static void initLocalizationData(ByteView csvData);
    /// Both forms also create `PlayerInstance` and `CurrentGameSettings`.
    static void loadGameData(ByteView serializedRegistry);
    static void loadGameData(const XmlDocument& workbook);
    static void loadPlayerData();
    static void initializeTheme();
    static void initWordList(ByteView file);
    static void initWordListWithDefinitions(ByteView file);

    /// Starts the battle that `CurrentGameSettings` describes, disposing the current scene.
    static void startGame();
    /// Opens an address in the system's browser; an empty one opens nothing.
    static void openUrl(std::string_view url);
    /// The text shown for an upper-case word: its meanings, with references to other words expanded.
    static std::string getWordDefinition(std::string_view word);
};

} // namespace runevale
