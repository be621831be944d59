/*
 * Works out which atlases, words, sounds and music a battle needs, and carries them from the load
 * queue to the globals and the sound manager. For each battle enqueue() has to come first, then
 * the load itself, then install(), and only then startMusic(); stopMusic() and release() end it.
 * enqueue() chooses the music name and notes whether the music is new, and install() relies on
 * both. The word list doubles as the sign that the words and battle sounds have been loaded once.
 */
#include "game/scenes/game/BattleAssets.h"

#include "Constants.h"
#include "GlobalAccess.h"
#include "WordList.h"
#include "engine/assets/AssetManager.h"
#include "engine/audio/SoundManager.h"
#include "engine/display/TextureAtlas.h"
#include "framework/AssetPaths.h"
#include "framework/GameRoot.h"
#include "framework/PlayerDataManager.h"
#include "game/GameSettings.h"
#include "game/defs/DefStage.h"
#include "game/location/ObstacleBase.h"
#include "game/tiles/TileBgType.h"

#include <fmt/format.h>

namespace runevale {
namespace {

constexpr const char* MENU_MUSIC = "music_menu";
// So short a fade is practically a cut; stopMusic() uses it between two battles.
constexpr double CUT_MILLISECONDS = 0.1;

constexpr const char* BATTLE_SOUNDS[] = {"clock_tick_1",
                                         "clock_tick_2",
                                         "click_letter_invalid_word",
                                         "click_letter_crystal",
                                         "return_a_letter",
                                         "gem_pickup",
                                         "hit_gem_sack",
                                         "submit_word",
                                         "swap_letters",
                                         "enemy_take_damage",
                                         "enemy_take_critical_damage",
                                         "enemy_death",
                                         "player_take_damage",
                                         "player_take_critical_damage",
                                         "player_death",
                                         "mortlin_run",
                                         "player_dodge_attack",
                                         "treasure_chest_open",
                                         "treasure_chest_fail",
                                         "use_consumable_potion",
                                         "treasure_minigame_correct_guess",
                                         "treasure_minigame_wrong_guess",
                                         "reward_star_earned",
                                         "reward_book_slot",
                                         "book_reward_xp",
                                         "book_level_up",
                                         "quest_mark_complete",
                                         "quest_reward_gems",
                                         "dynamic_help_icon_click"};

// The file path, the asset name and the way the list is read all follow this one switch, so they
// have to change together.
WordList::Format wordListFormat() {
    return Constants::USE_WORDS_AND_DEFINITIONS ? WordList::Format::WithDefinitions : WordList::Format::Plain;
}

// If assets are disposed of, release() has removed the atlas, so it is queued every time;
// otherwise only when it is not found.
void enqueueAtlas(const std::string& folder, const std::string& name) {
    if (Constants::DISPOSE_ASSETS || !assets().findTextureAtlas(name))
        AssetPaths::enqueueAtlas(assets(), folder + name);
}

void enqueueWordsAndSounds() {
    assets().enqueue(WordList::filePath(wordListFormat()));
    for (const char* name : BATTLE_SOUNDS)
        assets().enqueue(AssetPaths::sound("battle", name));
    // NUM_TYPES is the end marker and has no sound of its own; every value from STONE up to the
    // one before it needs a file.
    for (int bgType = static_cast<int>(TileBgType::STONE); bgType < static_cast<int>(TileBgType::NUM_TYPES); ++bgType)
        assets().enqueue(AssetPaths::sound("battle", fmt::format("create_tile_bgtype_{}", bgType)));
}

void installWordList() {
    const std::string name = WordList::assetName(wordListFormat());
    if (Constants::USE_WORDS_AND_DEFINITIONS)
        Globals::initWordListWithDefinitions(assets().getBytes(name));
    else
        Globals::initWordList(assets().getBytes(name));
    assets().removeBytes(name);
}

/// The battle's music, and for a boss the two pieces that can follow it.
std::vector<std::string> musicNames() {
    // Reads the global name, so enqueueMusic() has to set that first. A boss battle yields three
    // names, any other battle one.
    if (Globals::BattleMusicName == BattleAssets::BOSS_MUSIC)
        return {BattleAssets::BOSS_MUSIC, BattleAssets::BOSS_WIN_MUSIC, BattleAssets::BOSS_LOSE_MUSIC};
    return {Globals::BattleMusicName};
}

} // namespace

// The names are fixed here, so the settings and the active save have to exist already. Location 3
// gives "spritesheet_location_3". release() later frees these same names, even if other tiles have
// been equipped meanwhile.
BattleAssets::BattleAssets()
    : mLocationSpritesheetName(fmt::format("spritesheet_location_{}", Globals::CurrentGameSettings->LocationId)),
      mLetterTilesSpritesheetName(fmt::format(
          "spritesheet_letter_tiles_{}", Globals::PlayerData->ActiveGameSave->EquippedPremiumItems.EquippedGameTiles)) {
}

// Both fades last 250 ms and overlap: the outcome piece starts silent and rises while the boss's
// music sinks.
void BattleAssets::endBossMusicWith(const char* outcomeMusic) {
    constexpr double SWAP_MILLISECONDS = 250;
    sounds().fadeTo(BOSS_MUSIC, 0, SWAP_MILLISECONDS);
    Constants::LOOP_BOSS_WIN_LOSS_MUSIC ? sounds().playLoop(outcomeMusic, 0) : sounds().play(outcomeMusic, 0);
    sounds().fadeTo(outcomeMusic, Globals::PlayerData->musicVolume(), SWAP_MILLISECONDS);
}

bool BattleAssets::musicIsOn() {
    return Constants::USE_MUSIC && Globals::PlayerData->musicOn();
}

bool BattleAssets::isBossBattle() {
    const GameSettings& settings = *Globals::CurrentGameSettings;
    // The stage definition is consulted only in story mode; other modes answer before it is
    // touched.
    if (settings.GameMode != GameModeType::STORY)
        return false;
    return settings.StageDef->stageType() == StageType::MINIBOSS || settings.StageDef->stageType() == StageType::BOSS;
}

void BattleAssets::enqueue() {
    enqueueAtlas("", BATTLE_ATLAS);
    enqueueAtlas("", ObstacleBase::ATLAS_NAME);
    enqueueAtlas("locations/", mLocationSpritesheetName);
    enqueueAtlas("letter_tiles/", mLetterTilesSpritesheetName);
    // An existing word list means that an earlier battle has loaded these; an embedded pack brings
    // them without queueing.
    if (!Globals::WordList && !Constants::USE_EMBEDDED_ASSETS)
        enqueueWordsAndSounds();
    if (musicIsOn())
        enqueueMusic();
}

void BattleAssets::enqueueMusic() {
    Globals::BattleMusicName =
        isBossBattle() ? BOSS_MUSIC : fmt::format("music_battle_area_1_{}", Globals::CurrentGameSettings->LocationId);
    // An embedded pack always counts as just loaded, so install() registers its music each time
    // although nothing is queued. Otherwise only a missing piece counts, and for a boss that one
    // piece speaks for all three.
    mJustLoadedMusic = Constants::USE_EMBEDDED_ASSETS || !assets().findSound(Globals::BattleMusicName);
    if (!mJustLoadedMusic || Constants::USE_EMBEDDED_ASSETS)
        return;
    for (const std::string& name : musicNames())
        assets().enqueue(AssetPaths::sound("music", name));
}

void BattleAssets::install() const {
    // The menu's music is freed here rather than when the menu closes, which leaves it time to
    // fade out.
    if (Constants::DISPOSE_ASSETS) {
        assets().removeSound(MENU_MUSIC);
        sounds().removeSound(MENU_MUSIC);
    }
    // Stays false when music is off, as enqueue() then skips enqueueMusic(), and nothing is
    // registered.
    if (mJustLoadedMusic) {
        for (const std::string& name : musicNames())
            sounds().addSound(name, assets().findSound(name));
    }
    Globals::LocationTextureAtlas = assets().getTextureAtlas(mLocationSpritesheetName);
    Globals::LetterTilesTextureAtlas = assets().getTextureAtlas(mLetterTilesSpritesheetName);
    // From here on the list exists, so later battles skip both the queueing and this step.
    if (!Globals::WordList)
        installWordList();
}

void BattleAssets::startMusic() const {
    if (!musicIsOn())
        return;
    sounds().playLoop(Globals::BattleMusicName, 0);
    sounds().fadeTo(Globals::BattleMusicName, Globals::PlayerData->musicVolume());
}

void BattleAssets::stopMusic() const {
    if (!musicIsOn())
        return;
    const bool anotherBattleFollows = Globals::Game->getNextSceneType() == SceneType::GAME;
    // Fades everything that plays, so the music of a win or a loss is covered as well as the
    // battle's own.
    sounds().fadeAllTo(0, anotherBattleFollows ? CUT_MILLISECONDS : SoundManager::DEFAULT_FADE_MILLISECONDS);
}

void BattleAssets::release() const {
    if (!Constants::DISPOSE_ASSETS)
        return;
    // The globals are cleared first, so that neither still points to an atlas that has been
    // removed.
    Globals::LocationTextureAtlas = nullptr;
    Globals::LetterTilesTextureAtlas = nullptr;
    for (const char* name : {mLocationSpritesheetName.c_str(), mLetterTilesSpritesheetName.c_str(), BATTLE_ATLAS,
                             ObstacleBase::ATLAS_NAME})
        assets().removeTextureAtlas(name);
}

} // namespace runevale
