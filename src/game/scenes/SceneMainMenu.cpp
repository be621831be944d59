/*
 * Runs the menu from loading to disposal. Being added to the stage decides whether this is the
 * first entry, queues what is missing and starts the loading screen, which calls back into init()
 * when the files are there. init() brings the game up on a first entry, registers the screens and
 * shows one of them; two further callbacks start the music and clear away the launch picture.
 * Disposal fades the music out and, if assets are not kept, frees the menu's pictures for the next
 * entry to load again.
 */
#include "game/scenes/SceneMainMenu.h"

#include "Constants.h"
#include "GlobalAccess.h"
#include "Shell.h"
#include "Utils.h"
#include "engine/assets/AssetManager.h"
#include "engine/audio/SoundManager.h"
#include "engine/controls/ScreenNavigator.h"
#include "engine/display/Image.h"
#include "engine/skeleton/SkeletonFactory.h"
#include "framework/AssetPaths.h"
#include "framework/DefDataManager.h"
#include "framework/PlatformServices.h"
#include "framework/PlayerDataManager.h"
#include "framework/ui/LoadingScreen.h"
#include "framework/ui/ProgressBar.h"
#include "game/ui/screens/mainMenu/ScreenMainMenu.h"
#include "game/ui/screens/mainMenu/ScreenOptions.h"
#include "game/ui/screens/mainMenu/ScreenStatsAchievements.h"
#include "game/ui/screens/mainMenu/ScreenStatsPlayer.h"
#include "game/ui/screens/mainMenu/ScreenStatsSupporters.h"
#include "game/ui/screens/mainMenu/play/ScreenPlaySelectMode.h"
#include "game/ui/screens/mainMenu/play/ScreenPlayStoryMap.h"

#include <fmt/format.h>

namespace runevale {
namespace {

constexpr const char* MENU_ATLAS = "spritesheet_menus";
constexpr const char* SKELETON_ATLAS = "spritesheet_skelrig";
constexpr const char* MENU_MUSIC = "music_menu";
constexpr double MUSIC_FADE_OUT_MILLISECONDS = 1000;

constexpr const char* FONTS[] = {"basiccomical_outline_heading", "basiccomical_no_outline_description",
                                 "basiccomical_description_small"};
constexpr const char* MENU_SOUNDS[] = {
    "button_click",
    "menu_open",
    "menu_close",
    "purchase",
    "equip",
    "unequip",
    "checkbox_toggle_off",
    "checkbox_toggle_on",
    "select_item",
    "notifier_achievement_complete",
    "notifier_quest_complete",
    "mortlin_pull_out_weapon",
    "click_letter_valid_word",
};

// Names both the XML file that is queued and the asset that loadSkeletons() asks for, so the two
// must keep sharing it.
std::string skeletonName(int characterId) {
    return fmt::format("character_skeleton_{}", characterId);
}

/// One for the plain screens, and one for each list screen that has a background of its own.
std::vector<std::string> backgroundTileNames() {
    // With supporters shown the names run from bg_tile_menus_1 to bg_tile_menus_4, otherwise to
    // bg_tile_menus_3.
    const int count = Constants::SHOW_SUPPORTERS ? 4 : 3;
    std::vector<std::string> names;
    for (int number = 1; number <= count; ++number)
        names.push_back(fmt::format("bg_tile_menus_{}", number));
    return names;
}

void enqueueWholeGameAssets(AssetManager& assets) {
    AssetPaths::enqueueAtlas(assets, "spritesheet_widgetry_theme");
    for (const char* font : FONTS)
        assets.enqueue(Utils::getFilePath(fmt::format("assets/img/theme_fonts/{}.fnt", font)));
    AssetPaths::enqueueAtlas(assets, SKELETON_ATLAS);
    // This range has to cover every id in the character definitions, because loadSkeletons() walks
    // the definitions and expects an XML for each.
    for (int id = 1; id <= Constants::NUM_CHARACTERS; ++id)
        assets.enqueue(fmt::format("assets/data/skelrig/{}.xml", skeletonName(id)));
    AssetPaths::enqueueGameData(assets);
    for (const char* sound : MENU_SOUNDS)
        assets.enqueue(AssetPaths::sound("menu", sound));
}

// These are the files that can be freed between visits, so they may be queued again on a later
// entry.
void enqueueMenuAssets(AssetManager& assets) {
    AssetPaths::enqueueAtlas(assets, MENU_ATLAS);
    for (const std::string& tile : backgroundTileNames())
        AssetPaths::enqueuePicture(assets, "bg_tiles/" + tile);
    assets.enqueue(AssetPaths::sound("music", MENU_MUSIC));
}

// The source is dropped from the asset manager once it has been read, in the same form, binary or
// XML, as it was fetched.
void loadGameData() {
    if (Constants::usesBinaryGameData()) {
        Globals::loadGameData(assets().getBytes(AssetPaths::GAME_DATA));
        assets().removeBytes(AssetPaths::GAME_DATA);
    } else {
        Globals::loadGameData(assets().getXml(AssetPaths::GAME_DATA));
        assets().removeXml(AssetPaths::GAME_DATA);
    }
}

void loadSkeletons() {
    Globals::SkeletonFactory = std::make_unique<SkeletonFactory>();
    Globals::SkeletonFactory->addTextureAtlas(assets().getTextureAtlas(SKELETON_ATLAS), "skelrig");
    for (const auto& [id, character] : Globals::GameData->getCharacterDefs())
        Globals::SkeletonFactory->addSkeletonData(assets().getXml(skeletonName(id)), character.ArmatureName);
}

// The order matters: the skeletons are built from the character definitions, so the game data has
// to be loaded before them.
void bringUpGame() {
    loadGameData();
    Globals::loadPlayerData();
    PlatformServices::start();
    Globals::initializeTheme();
    // The load and the first save came before there was a theme to say what they met in.
    Globals::PlayerData->reportStorageTrouble();
    loadSkeletons();
}

// Picks the screen to open on. A pending return to the mode select screen comes first, but counts
// only where that screen exists.
const char* takeFirstScreen() {
    if (Constants::hasModeSelect() && Globals::GoToModeSelectScreen)
        return SceneMainMenu::MAIN_SELECT_MODE;
    // Reading the flag also clears it, so one request for the area map opens it once and the next
    // entry starts at the main menu.
    return std::exchange(Globals::GoToAreaMapScreen, false) ? SceneMainMenu::PLAY_STORY_MAP : SceneMainMenu::MAIN_MENU;
}

// Each piece is held under the same name by the asset manager and the sound manager, and has to
// leave both.
void freeBattleMusic() {
    for (const char* name : {Globals::BattleMusicName.c_str(), "music_boss", "music_boss_win", "music_boss_lose"}) {
        assets().removeSound(name);
        sounds().removeSound(name);
    }
}

/// How a screen is dressed; it is applied to each new screen object.
struct Look {
    const char* title = "";
    bool header = true;
    bool scrollingBg = false;
    bool gradient = false;

    void operator()(ScreenBase& screen) const {
        screen.TitleTextureName = title;
        screen.ShowHeader = header;
        screen.ShowScrollingBg = scrollingBg;
        screen.ShowGradientOverlay = gradient;
    }
};

/// A list leaves strips of the screen bare on every stage, and a short one most of it, so the backdrop shows in
/// both editions.
Look listLook(const char* title) {
    return {.title = title, .scrollingBg = true};
}

} // namespace

// Queues both groups without checking what is loaded, unlike onAddedToStage(), so it suits only a
// first load.
void SceneMainMenu::enqueueFirstEntryAssets(AssetManager& assets) {
    enqueueWholeGameAssets(assets);
    enqueueMenuAssets(assets);
}

void SceneMainMenu::onAddedToStage() {
    // This has to be settled before loading: bringUpGame() sets up the theme, and the later
    // callbacks still need to know which entry this was.
    mIsFirstEntry = !Globals::Theme;
    mLoadingScreen = make<LoadingScreen>(mIsFirstEntry ? nullptr : Globals::MenuLoadingImage.get());
    // Hidden only for a first entry on desktop or web; a first entry on a phone and every later
    // entry show the bar.
    mLoadingScreen->progressBar().setVisible(!mIsFirstEntry || !Constants::isDesktopOrWeb());

    // An embedded pack was already loaded by SceneLoadAssets, so there is nothing to queue for the
    // whole game.
    if (mIsFirstEntry && !Constants::USE_EMBEDDED_ASSETS)
        enqueueWholeGameAssets(assets());
    // The atlas stands for the whole menu group. If assets are disposed of, the group is queued on
    // each entry, since onDispose() frees the pictures and BattleAssets::install() the music.
    if (Constants::DISPOSE_ASSETS || !assets().findTextureAtlas(MENU_ATLAS))
        enqueueMenuAssets(assets());
    mLoadingScreen->load({this, &SceneMainMenu::init}, {.onFadeStarted = {this, &SceneMainMenu::fadeStartedCB},
                                                        .onCovered = {this, &SceneMainMenu::coveredCB}});
}

void SceneMainMenu::init() {
    if (mIsFirstEntry)
        bringUpGame();

    mNavigator = add<ScreenNavigator>();
    addScreens();
    // The screens have to be registered first, as this looks one up by name.
    mNavigator->showScreen(takeFirstScreen());

    // A battle never loads embedded music again.
    if (Constants::DISPOSE_ASSETS && !Constants::USE_EMBEDDED_ASSETS)
        freeBattleMusic();
    // startMusic() plays the piece by this name, so it has to be registered before the fade
    // starts. BattleAssets::install() may have removed it since the last visit.
    sounds().addSound(MENU_MUSIC, assets().getSound(MENU_MUSIC));

    if (!mIsFirstEntry)
        return;
    // Without analytics the start-up time only goes to the log.
    if (Constants::LOG_ANALYTICS)
        Constants::MAIN_CLASS->logStartupTimeMS();
    else
        Constants::MAIN_CLASS->startupTimeMS();
}

// Each route maps an event that a screen sends to the screen that follows. Without mode select,
// "showMainSelectMode" leads straight to the story map, whose "complete" then returns to the main
// menu instead of to a screen that was never added.
void SceneMainMenu::addScreens() {
    const bool hasModeSelect = Constants::hasModeSelect();
    const ScreenNavigator::Routes backToMenu{{"complete", MAIN_MENU}};

    mNavigator->addScreen<ScreenMainMenu>(MAIN_MENU,
                                          {{"showMainSelectMode", hasModeSelect ? MAIN_SELECT_MODE : PLAY_STORY_MAP},
                                           {"showMainPlayerStats", MAIN_PLAYER_STATS},
                                           {"showMainAchievements", MAIN_ACHIEVEMENTS},
                                           {"showMainSupporters", MAIN_SUPPORTERS},
                                           {"showMainOptions", MAIN_OPTIONS}},
                                          Look{.header = false, .scrollingBg = true, .gradient = true});
    if (hasModeSelect)
        mNavigator->addScreen<ScreenPlaySelectMode>(
            MAIN_SELECT_MODE, {{"complete", MAIN_MENU}, {"showPlayStoryMap", PLAY_STORY_MAP}},
            Look{.title = "screen_title_area_select", .scrollingBg = true, .gradient = true});
    mNavigator->addScreen<ScreenPlayStoryMap>(PLAY_STORY_MAP,
                                              {{"complete", hasModeSelect ? MAIN_SELECT_MODE : MAIN_MENU}});
    mNavigator->addScreen<ScreenStatsPlayer>(MAIN_PLAYER_STATS, backToMenu, listLook("screen_title_stats"));
    mNavigator->addScreen<ScreenStatsAchievements>(MAIN_ACHIEVEMENTS, backToMenu,
                                                   listLook("screen_title_achievements"));
    if (Constants::SHOW_SUPPORTERS)
        mNavigator->addScreen<ScreenStatsSupporters>(MAIN_SUPPORTERS, backToMenu, listLook("screen_title_supporters"));
    mNavigator->addScreen<ScreenOptions>(MAIN_OPTIONS, backToMenu,
                                         Look{.title = "screen_title_options", .scrollingBg = true, .gradient = true});
}

void SceneMainMenu::fadeStartedCB() {
    Utils::logInfo("SceneMainMenu - done loading assets");
    startMusic();
}

void SceneMainMenu::startMusic() {
    if (!Constants::USE_MUSIC || !Globals::PlayerData->musicOn())
        return;
    // Starts silent, and the fade then raises it to the player's volume.
    Globals::CurSong = sounds().playLoop(MENU_MUSIC, 0);
    sounds().fadeTo(MENU_MUSIC, Globals::PlayerData->musicVolume());
}

void SceneMainMenu::coveredCB() {
    if (!mIsFirstEntry)
        return;
    Constants::MAIN_CLASS->removeCompanyImage();
    if (Constants::IS_DESKTOP)
        Constants::MAIN_CLASS->handleWindowedAndFullscreen();
}

void SceneMainMenu::onDispose() {
    mLoadingScreen.disposeAndReset();
    // Asked for here as well as in coveredCB(), so the picture also goes if the scene ends before
    // it was covered.
    if (mIsFirstEntry)
        Constants::MAIN_CLASS->removeCompanyImage();

    Globals::CurSong = nullptr;
    sounds().fadeTo(MENU_MUSIC, 0, MUSIC_FADE_OUT_MILLISECONDS);

    mNavigator.disposeAndReset();
    // Only the pictures go here. The music is still fading out for a second and is removed by
    // BattleAssets::install().
    if (Constants::DISPOSE_ASSETS) {
        assets().removeTextureAtlas(MENU_ATLAS);
        // Textures are removed by their bare name, without the "bg_tiles/" folder they were queued
        // with.
        for (const std::string& tile : backgroundTileNames())
            assets().removeTexture(tile);
    }
}

} // namespace runevale
