/*
 * Holds the shared state of a run, fills it step by step during start-up, and empties it when the
 * run ends. Objects with a single owner are destroyed in a fixed order, while plain values and
 * shared references return to their launch values. The loaders depend on one another: the theme
 * needs the asset manager, which in turn needs the stage. Starting a battle needs the settings
 * that loading the game data creates.
 */
#include "Globals.h"

#include "Constants.h"
#include "LocalizationFile.h"
#include "Localize.h"
#include "ServiceSettings.h"
#include "Shell.h"
#include "Utils.h"
#include "WordDefinitionLookup.h"
#include "WordList.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/RunState.h"
#include "engine/data/Error.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "engine/skeleton/SkeletonFactory.h"
#include "framework/DefDataManager.h"
#include "framework/GameRoot.h"
#include "framework/LaunchValues.h"
#include "framework/PlayerDataManager.h"
#include "framework/Stopwatch.h"
#include "framework/gameCenter/GameCenterManagerBase.h"
#include "framework/ratePrompt/RatePromptManagerBase.h"
#include "framework/socialShare/SocialShareManagerBase.h"
#include "framework/ui/PopupManager.h"
#include "framework/ui/UiTheme.h"
#include "framework/vungle/VungleManagerBase.h"
#include "game/GameSettings.h"
#include "game/Player.h"

#include <fmt/format.h>

namespace runevale {

// Not owned: initialize() stores the address of the caller's object.
GameRoot* Globals::Game = nullptr;
Ref<AssetManager> Globals::AssetManagerInstance;
std::map<std::string, std::string, std::less<>> Globals::LocData;
Ref<Image> Globals::MenuLoadingImage;
Ref<Image> Globals::BattleLoadingImage;
std::unique_ptr<DefDataManager> Globals::GameData;
std::unique_ptr<PlayerDataManager> Globals::PlayerData;
std::unique_ptr<Player> Globals::PlayerInstance;
std::unique_ptr<GameSettings> Globals::CurrentGameSettings;
std::unique_ptr<UiTheme> Globals::Theme;
std::unique_ptr<engine::SkeletonFactory> Globals::SkeletonFactory;
std::unique_ptr<GameCenterManagerBase> Globals::GameCenterMgr;
std::unique_ptr<SocialShareManagerBase> Globals::SocialShareMgr;
std::unique_ptr<RatePromptManagerBase> Globals::RatePromptMgr;
std::unique_ptr<VungleManagerBase> Globals::VungleMgr;
std::unique_ptr<runevale::WordList> Globals::WordList;
SceneGame* Globals::GameSceneInstance = nullptr;
ObstacleBase* Globals::CurObstacle = nullptr;
Ref<TextureAtlas> Globals::LocationTextureAtlas;
Ref<TextureAtlas> Globals::LetterTilesTextureAtlas;
Ref<SoundInstance> Globals::CurSong;

namespace {

// Must stay below the definitions above, since variables of one source file are initialized from
// top to bottom and these values are taken at that moment. The unique_ptr members are left out
// because the reset destroys them itself. A new plain value or Ref in Globals belongs in this
// list.
const LaunchValues launchValues{
    Globals::Game,
    Globals::AssetManagerInstance,
    Globals::LocData,
    Globals::MenuLoadingImage,
    Globals::BattleLoadingImage,
    Globals::GameSceneInstance,
    Globals::CurObstacle,
    Globals::LocationTextureAtlas,
    Globals::LetterTilesTextureAtlas,
    Globals::CurrentlyInBattle,
    Globals::JustDefeatedGemSack,
    Globals::GoToAreaMapScreen,
    Globals::GoToModeSelectScreen,
    Globals::GoToModeSelectArena,
    Globals::GoToModeSelectEndless,
    Globals::JustCameFromBattle,
    Globals::StoryDifficultyDefIdForMap,
    Globals::StoryDifficultyDefIdForDifficultySelection,
    Globals::StageDefIdToMakeVisibleOnMap,
    Globals::BattleMusicName,
    Globals::SavesDisabledDueToLowMemory,
    Globals::ShowingSavesDisabledPopup,
    Globals::ResetRatePrompt,
    Globals::DisableKeys,
    Globals::CurSong,
};

// The comma fold runs from left to right, so the order of the arguments is the order of
// destruction.
template <class... Pointers>
void destroyInOrder(Pointers&... pointers) {
    (pointers.reset(), ...);
}

const RunReset reset{[] {
    // The game data goes last, since the others point into it.
    destroyInOrder(Globals::VungleMgr, Globals::RatePromptMgr, Globals::SocialShareMgr, Globals::GameCenterMgr,
                   Globals::WordList, Globals::SkeletonFactory, Globals::Theme, Globals::CurrentGameSettings,
                   Globals::PlayerInstance, Globals::PlayerData, Globals::GameData);
    // Comes after the destruction, so that destructors can still reach Game, the assets and the
    // switches through the globals.
    launchValues.restore();
    Constants::reset();
    ServiceSettings::reset();
}};

// The logged time covers reading the data only, since the lap is taken before finalInit(). The
// player and the settings are made once the registry is final.
void finishLoadingGameData(Stopwatch watch, std::string_view source) {
    Utils::logInfo(fmt::format("Took {} ms to init game data from {} file", watch.lap(), source));
    Globals::GameData->finalInit();
    Globals::PlayerInstance = std::make_unique<Player>();
    Globals::CurrentGameSettings = std::make_unique<GameSettings>();
}

// Counts a try only while the star is unearned. Two failed tries and a third that earns it add 3,
// and later replays add nothing.
void countAttempt(const GameSettings& settings) {
    DataStage& stage = settings.StageDef->stageData();
    if (!stage.starEarned(settings.StarType))
        ++stage.numAttemptsBeforeCompleting(settings.StarType);
}

} // namespace

void Globals::initialize(GameRoot& game) {
    Game = &game;
}

// The stage must exist by now, since the manager is built with its content scale.
void Globals::InitAssetManager() {
    AssetManagerInstance = make<AssetManager>(stage().contentScale());
    AssetManagerInstance->setVerbose(runtime().device().isDebugger);
}

void Globals::initLocalizationData(ByteView csvData) {
    // Without a runtime there is no device to ask, so the texts can still be loaded but conflicts
    // go unlogged.
    const bool isDebugging = Runtime::exists() && runtime().device().isDebugger;
    LocData.clear();
    for (const auto& [token, text] : LocalizationFile::parse(asText(csvData))) {
        if (isDebugging && LocData.contains(token))
            Utils::logError(fmt::format("initLocalizationData loc token conflict - tried to add token [{}] with value "
                                        "[{}], but that token already exists with value [{}]",
                                        token, text, LocData.at(token)));
        // The last record wins when a token occurs twice, whether or not the conflict was logged.
        LocData[token] = text;
    }
    // A file with only a header or blank lines ends here, with the former texts already cleared.
    if (LocData.empty())
        throw Error(fmt::format("{}: holds no texts", LocalizationFile::PATH));
}

void Globals::loadGameData(ByteView serializedRegistry) {
    const Stopwatch watch;
    GameData = DefDataManager::deserialize(serializedRegistry);
    finishLoadingGameData(watch, "serialized");
}

void Globals::loadGameData(const XmlDocument& workbook) {
    const Stopwatch watch;
    // Here the registry is in the global while it fills; the serialized form assigns it only when
    // complete.
    GameData = std::make_unique<DefDataManager>();
    GameData->initialize(workbook);
    finishLoadingGameData(watch, "XML");
}

void Globals::loadPlayerData() {
    PlayerData = std::make_unique<PlayerDataManager>();
    try {
        PlayerData->initialize();
    } catch (...) {
        // A half-read profile must never be saved over the player's.
        PlayerData.reset();
        // The caller still gets the failure, and finds PlayerData null.
        throw;
    }
    // Both the edition and the player must agree. Where the edition forbids analytics, the
    // player's choice is not even asked.
    Constants::LOG_ANALYTICS = Constants::ALLOW_ANALYTICS && PlayerData->allowAnalytics();
}

void Globals::initializeTheme() {
    Theme = std::make_unique<UiTheme>(*AssetManagerInstance);
}

void Globals::initWordList(ByteView file) {
    // Within this class the bare name means the member, so the type needs its namespace. Before a
    // double colon the lookup skips variables, so the format's name needs none.
    WordList = std::make_unique<runevale::WordList>(file, WordList::Format::Plain);
}

void Globals::initWordListWithDefinitions(ByteView file) {
    WordList = std::make_unique<runevale::WordList>(file, WordList::Format::WithDefinitions);
}

void Globals::startGame() {
    // Retries pass through here as well, so each start of a story battle counts as a try, the
    // winning one included. Other modes count none.
    if (CurrentGameSettings->GameMode == GameModeType::STORY)
        countAttempt(*CurrentGameSettings);
    CurrentGameSettings->resetOnRetry();
    PopupManager::getInstance().dismissPopup();
    Game->changeScene(SceneType::GAME);
}

void Globals::openUrl(std::string_view url) {
    if (url.empty())
        return;
    // The toggle can only leave full screen here, because it is reached only while full screen is
    // on.
    if (Constants::IS_WEB_BUILD && runtime().host().isFullscreen())
        Constants::MAIN_CLASS->toggleFullscreen();
    runtime().openUrl(std::string(url));
}

std::string Globals::getWordDefinition(std::string_view word) {
    // The list is null until a battle has loaded it, and the player then gets the localized "not
    // found" text.
    return WordList ? WordDefinitionLookup::define(*WordList, word) : Localize("word_def_not_found");
}

} // namespace runevale
