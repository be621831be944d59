/*
 * Runs a guessing game over a hidden word. Touches and letter keys both end in playLetter(), which
 * uses the tile up and then either uncovers the letter's places or takes a guess away. The last
 * place leads to win(), the last guess to runOutOfGuesses(), which may offer a video before
 * lose(). The tiles are built once and laid out afresh by enter() for each chest, while exit()
 * only takes their table off the scene. Listeners and callbacks belong to mVisit and end with the
 * visit.
 */
#include "game/states/StateTreasureChestMiniGame.h"

#include "Constants.h"
#include "Globals.h"
#include "LayoutConstants.h"
#include "Localize.h"
#include "PlaySound.h"
#include "Utils.h"
#include "WordList.h"
#include "analytics/flox/FloxEventType.h"
#include "analytics/flox/FloxLog.h"
#include "engine/controls/Label.h"
#include "engine/data/Numbers.h"
#include "engine/display/InputEvents.h"
#include "engine/display/Stage.h"
#include "framework/GameRoot.h"
#include "framework/PlayerDataManager.h"
#include "framework/ui/ModalDialogManager.h"
#include "framework/ui/NotificationManager.h"
#include "framework/ui/PopupManager.h"
#include "framework/vungle/VungleManagerBase.h"
#include "game/CurrentBattle.h"
#include "game/Player.h"
#include "game/location/ObstacleBase.h"
#include "game/location/PlayerSprite.h"
#include "game/scenes/game/SceneGame.h"
#include "game/tiles/TreasureChestLetterTile.h"
#include "game/ui/battle/CmpGameHud.h"
#include "game/ui/dialogs/DialogConfirmChoice.h"
#include "game/ui/tutorials/MortlinTutorialType.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace runevale {
namespace {

constexpr double LETTER_TWEEN_DURATION_SECONDS = 0.1;
constexpr double TILE_SCALE = 0.95;
constexpr double WORD_BEING_SPELLED_TILE_SCALE = 0.58;
constexpr std::array<std::string_view, 3> KEYBOARD_ROWS{"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
constexpr int KEYBOARD_TOP_GAP = 5;
constexpr int LABEL_GAP = 15;
/// How much of the hero, from the top, is the tips of his ears rather than his face.
constexpr double HERO_EARS_SHARE = 0.2;
constexpr double WIN_WEAPON_SOUND_DELAY_SECONDS = 0.9;
constexpr double LOSS_WEAPON_SOUND_DELAY_SECONDS = 0.1;

/// On the desktop `TILE_SIZE` is scaled down already, and every tile of the game has that size.
double pictureScale(double scale) {
    return Constants::isDesktopOrWeb() ? LayoutConstants::DESKTOP_SCALE : scale;
}

int tilePitch(double scale) {
    return Constants::isDesktopOrWeb() ? LayoutConstants::TILE_SIZE : toInt(LayoutConstants::TILE_SIZE * scale);
}

// Running tweens are removed first, or a letter still shrinking would go on pulling the tile away
// from its place.
void putHome(TreasureChestLetterTile& tile, double scale) {
    juggler().removeTweens(&tile);
    tile.setScale(scale);
    tile.setPosition(tile.OriginalX, tile.OriginalY);
}

void heroPlays(std::string_view animation) {
    CurrentBattle::heroSprite().playAnimation(animation);
}

/// Lets the keys that work everywhere in a battle through the lock that keeps letters from the board.
void passKeyOn(KeyboardEvent& event) {
    Globals::DisableKeys = false;
    CurrentBattle::hud().onKeyPressedCB(event);
    Globals::Game->onKey(event);
    Globals::DisableKeys = true;
}

} // namespace

StateTreasureChestMiniGame::StateTreasureChestMiniGame() = default;
StateTreasureChestMiniGame::~StateTreasureChestMiniGame() = default;

void StateTreasureChestMiniGame::reset() {
    mShowingMoreGuessesDialog = false;
    mHaveReceivedExtraGuesses = false;
}

StateType StateTreasureChestMiniGame::enter() {
    CurrentBattle::hud().pauseStatusEffectMgr(true);
    CurrentBattle::scene().beginTreasureMiniGame();
    // Built for the first chest only: exit() detaches the table but keeps it, and dispose() lets
    // it go.
    if (!mTable)
        createTiles();

    mGuessWord = Globals::PlayerData->ActiveGameSave->TreasureWordData.getNextWord();
    Utils::logInfo("StateTreasureChestMiniGame - hidden word is " + mGuessWord);
    // Counts places, not different letters: LETTER starts at 6, and guessing T takes off 2.
    mGuessWordLettersRemaining = static_cast<int>(mGuessWord.size());
    // Has to come before the layout, which measures the label with its text.
    setGuessesRemaining(Globals::PlayerInstance->StatNumTreasureGuesses);
    // Needs the word, which it writes on the tiles. Letters are removed only afterwards, because
    // the layout makes every key full-sized and clickable again.
    layOutTiles();
    removeAbsentLetters(Globals::PlayerInstance->StatNumTreasureGuessLettersRemove);
    // Banners wait above the word's row, and its count, until the chest has been opened or broken.
    NotificationManager::getInstance().setClearLine(
        std::min(mGuessesRemainingLabel->y(), static_cast<double>(mGuessWordStartY)));

    stage().addEventListener(TouchEvent::TOUCH, {&mVisit, [this](TouchEvent& event) { touchCB(event); }});
    // True while the tutorial is open; touchCB() ignores touches until the callback clears it.
    mShowingTutorial = ModalDialogManager::getInstance().showMortlinTutorial(
        MortlinTutorialType::TREASURE_CHESTS, Globals::CurObstacle, CalloutSide::Down,
        {&mVisit, [this] { mShowingTutorial = false; }});
    if (Constants::ALLOW_KEYBOARD) {
        stage().addEventListener(KeyboardEvent::KEY_DOWN,
                                 {&mVisit, [this](KeyboardEvent& event) { keyPressedCB(event); }});
        Globals::DisableKeys = true;
    }
    return StateType::NO_CHANGE;
}

void StateTreasureChestMiniGame::exit() {
    mVisit.cancelOwned();
    NotificationManager::getInstance().setClearLine(std::nullopt);
    if (mTable)
        mTable->removeFromParent();
    if (Constants::ALLOW_KEYBOARD)
        Globals::DisableKeys = false;
}

void StateTreasureChestMiniGame::dispose() {
    NotificationManager::getInstance().setClearLine(std::nullopt);
    // The table made these tiles and the label, so the plain pointers to them are dropped before
    // it is disposed.
    mSelectionTiles.clear();
    mCurrentWordTiles.clear();
    mGuessesRemainingLabel = nullptr;
    mTable.disposeAndReset();
}

void StateTreasureChestMiniGame::createTiles() {
    mTable = make<Sprite>();
    // touchCB() listens on the stage and compares positions itself, so the table need not take
    // touches.
    mTable->setTouchable(false);
    mGuessesRemainingLabel = mTable->add<Label>();

    mTileWidth = tilePitch(TILE_SCALE);
    // Centres the first row, the longest: ten tiles of 80 on a stage 960 wide leave 80 on each
    // side. The shorter rows start at the same left edge.
    const int left = toInt((Constants::STAGE_WIDTH - static_cast<int>(KEYBOARD_ROWS[0].size()) * mTileWidth) * 0.5);
    int y = toInt(LayoutConstants::LOCATION_TOP_BG_Y + LayoutConstants::LOCATION_TOP_BG_HEIGHT + KEYBOARD_TOP_GAP);
    for (const std::string_view row : KEYBOARD_ROWS) {
        int x = left;
        for (const char letter : row) {
            mSelectionTiles.push_back(
                mTable->add<TreasureChestLetterTile>(x, y, letterOfChar(letter), pictureScale(TILE_SCALE)));
            x += mTileWidth;
        }
        y += mTileWidth;
    }

    const bool desktop = Constants::isDesktopOrWeb();
    mTileWidthGuessWord = tilePitch(WORD_BEING_SPELLED_TILE_SCALE);
    mGuessWordStartX = toInt(CurrentBattle::obstacle().x() - (desktop ? 50 : 15));
    mGuessWordStartY = LayoutConstants::WORD_BEING_SPELLED_MIDDLE_Y - (desktop ? 5 : mTileWidthGuessWord);
    // Makes places for the longest possible word, one unit apart: with tiles 40 wide they start at
    // 0, 41 and 82 from the first. The letter A is only a filler until layOutTiles() sets the real
    // one.
    for (int place = 0; place < MAX_GUESS_WORD_LENGTH; ++place)
        mCurrentWordTiles.push_back(mTable->add<TreasureChestLetterTile>(
            mGuessWordStartX + place * (mTileWidthGuessWord + 1), mGuessWordStartY, TileType::A));
}

void StateTreasureChestMiniGame::layOutTiles() {
    CurrentBattle::scene().getLayer(InGameRenderLayer::LAYER_TREASURE_MINIGAME)->addChild(mTable);
    Rect label{0, 0, mGuessesRemainingLabel->width(), mGuessesRemainingLabel->height()};
    // Puts the label left of the word: with the word at 400 and a label 120 wide, x is 265, which
    // leaves the gap of 15.
    label.x = toInt(mGuessWordStartX - label.width - LABEL_GAP);
    label.y = toInt(mGuessWordStartY + (mTileWidthGuessWord - label.height) * 0.5);
    // On a short strip the count would lie across the hero's face; there it rises to stand over the word's row.
    Rect hero = CurrentBattle::heroSprite().boundsIn(mTable);
    // Cuts the top fifth off the bounds: a hero 100 high at y 50 becomes 80 high at y 70. The y
    // has to move first, while the height is still whole.
    hero.y += hero.height * HERO_EARS_SHARE;
    hero.height *= 1 - HERO_EARS_SHARE;
    if (!label.intersected(hero).isEmpty())
        label.y = mGuessWordStartY - label.height;
    mGuessesRemainingLabel->setPosition(label.x, label.y);
    for (TreasureChestLetterTile* tile : mSelectionTiles) {
        putHome(*tile, 1);
        tile->Clickable = true;
    }
    for (std::size_t place = 0; place < mCurrentWordTiles.size(); ++place) {
        TreasureChestLetterTile& tile = *mCurrentWordTiles[place];
        // A word of 5 letters shows places 0 to 4. revealLetter() skips hidden places, so letters
        // left there from an earlier word do no harm.
        tile.setVisible(place < mGuessWord.size());
        if (!tile.visible())
            continue;
        putHome(tile, pictureScale(WORD_BEING_SPELLED_TILE_SCALE));
        tile.setTileType(letterOfChar(mGuessWord[place]));
        // The tile already bears its letter; the outline marks it as unsolved until revealLetter()
        // turns it off.
        tile.setShowOutline(true);
    }
}

void StateTreasureChestMiniGame::setGuessesRemaining(int guesses) {
    mGuessesRemaining = guesses;
    mGuessesRemainingLabel->setText(Localize("treasure_minigame_guesses_remaining", {{"[value]", guesses}}));
}

// Draws at random among the keys the word does not use, never the same one twice. It ends when
// either the count or the list runs out, and a count of 0 removes nothing.
void StateTreasureChestMiniGame::removeAbsentLetters(int count) {
    std::vector<TreasureChestLetterTile*> absent;
    for (TreasureChestLetterTile* tile : mSelectionTiles) {
        if (!wordHolds(tile->tileType()))
            absent.push_back(tile);
    }
    for (; count > 0 && !absent.empty(); --count) {
        const auto drawn = absent.begin() + Utils::randomIntFromRange(0, static_cast<int>(absent.size()));
        shrinkAway(**drawn);
        absent.erase(drawn);
    }
}

bool StateTreasureChestMiniGame::wordHolds(TileType letter) const {
    return mGuessWord.find(letterString(letter)) != std::string::npos;
}

void StateTreasureChestMiniGame::touchCB(TouchEvent& event) {
    if (CurrentBattle::scene().InputLocked || mShowingMoreGuessesDialog || mShowingTutorial)
        return;
    // One event can bring several new touches. Once a letter has ended the game the rest are
    // ignored, so it cannot end twice.
    bool finished = false;
    for (const Touch* touch : event.getTouches(&stage(), TouchPhase::Began)) {
        if (finished) {
            Utils::logInfo(
                "StateTreasureChestMiniGame - processing a touch but the minigame is already finished, so ignoring");
            return;
        }
        // Compares with the key's home square rather than its picture, so a shrunken key is still
        // found; playLetter() then turns it down.
        const auto touched = std::ranges::find_if(mSelectionTiles, [&](const TreasureChestLetterTile* tile) {
            const double size = mTileWidth;
            return Rect{static_cast<double>(tile->OriginalX), static_cast<double>(tile->OriginalY), size, size}
                .contains(touch->position);
        });
        finished = touched != mSelectionTiles.end() && playLetter(**touched);
    }
}

void StateTreasureChestMiniGame::keyPressedCB(KeyboardEvent& event) {
    if (ModalDialogManager::getInstance().dialogIsShowing() || PopupManager::getInstance().isActivePopup())
        return;
    Utils::logInfo(fmt::format("StateTreasureChestMiniGame - player pushed key with key code {}", event.keyCode));
    const TileType letter = letterOfChar(event.keyCode);
    if (letter == TileType::NONE)
        return passKeyOn(event);

    // The letter that ends the game also lifts the lock on the keys, and must not reach whoever listens next.
    event.stopImmediatePropagation();
    // The result is used without a check, which relies on KEYBOARD_ROWS holding each letter that
    // letterOfChar() can return.
    TreasureChestLetterTile& tile = **std::ranges::find(mSelectionTiles, letter, &TreasureChestLetterTile::tileType);
    if (!tile.Clickable || mShowingMoreGuessesDialog)
        return;
    Utils::logInfo(fmt::format("StateTreasureChestMiniGame - playing tile {}, letter {}", static_cast<int>(letter),
                               letterString(letter)));
    playLetter(tile);
}

// Returns true when no further letter may be played for now: the word is complete, the chest is
// lost, or the video is being offered.
bool StateTreasureChestMiniGame::playLetter(TreasureChestLetterTile& tile) {
    if (!tile.Clickable)
        return false;
    shrinkAway(tile);

    if (wordHolds(tile.tileType())) {
        revealLetter(tile.tileType());
        playSound("treasure_minigame_correct_guess");
        return mGuessWordLettersRemaining == 0;
    }
    playSound("treasure_minigame_wrong_guess");
    setGuessesRemaining(mGuessesRemaining - 1);
    // The last wrong guess skips this reaction, and runOutOfGuesses() decides what follows.
    if (mGuessesRemaining > 0) {
        heroPlays(PlayerAnimationType::GUESS_WRONG);
        return false;
    }
    runOutOfGuesses();
    return true;
}

void StateTreasureChestMiniGame::shrinkAway(TreasureChestLetterTile& tile) const {
    // Cleared before the tween, so the key cannot be played again while it shrinks.
    tile.Clickable = false;
    // Moving to the middle of the square while shrinking keeps the picture centred: a key at 100
    // with a pitch of 80 ends at 140.
    juggler()
        .tween(tile, LETTER_TWEEN_DURATION_SECONDS)
        .scale(0)
        .moveTo(tile.OriginalX + mTileWidth * 0.5, tile.OriginalY + mTileWidth * 0.5);
}

void StateTreasureChestMiniGame::revealLetter(TileType letter) {
    for (TreasureChestLetterTile* tile : mCurrentWordTiles) {
        if (!tile->visible() || tile->tileType() != letter)
            continue;
        // The reverse of shrinkAway(): the tile starts at no size in the middle of its place and
        // grows back home.
        tile->setScale(0);
        tile->moveBy(mTileWidthGuessWord * 0.5, mTileWidthGuessWord * 0.5);
        juggler()
            .tween(tile, LETTER_TWEEN_DURATION_SECONDS)
            .scale(pictureScale(WORD_BEING_SPELLED_TILE_SCALE))
            .moveTo(tile->OriginalX, tile->OriginalY);
        tile->setShowOutline(false);
        --mGuessWordLettersRemaining;
    }
    if (mGuessWordLettersRemaining == 0)
        win();
    else
        heroPlays(PlayerAnimationType::GUESS_CORRECT);
}

void StateTreasureChestMiniGame::win() {
    if (mGuessesRemaining == Globals::PlayerInstance->StatNumTreasureGuesses)
        Globals::PlayerData->modifyStat(GameStatType::CHESTS_OPENED_NO_BAD_GUESSES, 1);
    heroPlays(PlayerAnimationType::GUESS_WIN);
    CurrentBattle::scene().playSoundAfter("mortlin_pull_out_weapon", WIN_WEAPON_SOUND_DELAY_SECONDS);
    // Touch and key callbacks return no state, so the change is asked of the scene.
    CurrentBattle::scene().changeState(StateType::TREASURE_CHEST_OPENING);
    if (Constants::isDesktopOrWeb() && Globals::WordList->contains(mGuessWord))
        CurrentBattle::hud().updateWordDefinition(Globals::getWordDefinition(mGuessWord));
}

void StateTreasureChestMiniGame::lose() {
    heroPlays(PlayerAnimationType::GUESS_LOSE);
    CurrentBattle::scene().playSoundAfter("mortlin_pull_out_weapon", LOSS_WEAPON_SOUND_DELAY_SECONDS);
    CurrentBattle::scene().changeState(StateType::TREASURE_CHEST_DYING);
}

void StateTreasureChestMiniGame::runOutOfGuesses() {
    const VungleManagerBase* videos = Globals::VungleMgr.get();
    // The manager may be null, so that is tested before it is used. With the offer already made,
    // or no video ready, the chest is lost at once.
    if (mHaveReceivedExtraGuesses || !videos || !videos->vungleActive() || !videos->videoReady())
        return lose();

    // Set when the offer is made, not when a video is watched, so either answer uses up the one
    // offer until reset().
    mHaveReceivedExtraGuesses = true;
    // Holds back touches and letter keys until videoWatchedCB() has the answer.
    mShowingMoreGuessesDialog = true;
    const auto offer =
        make<DialogConfirmChoice>(DialogBase::PressCallback{&mVisit, [this] { watchVideoYesCB(); }},
                                  Localize("watch_video_for_chances", {{"[chances]", WATCH_VIDEO_BONUS_GUESSES}}),
                                  DialogBase::PressCallback{&mVisit, [this] { watchVideoNoCB(); }});
    ModalDialogManager::getInstance().showDialog(offer, true, PopupTweenType::GROW);
}

void StateTreasureChestMiniGame::watchVideoYesCB() {
    Utils::logInfo("Player clicked YES when asked to watch a video for more treasure chest guesses");
    if (Constants::LOG_ANALYTICS)
        FloxLog::logVungleVideoWatchForTreasureGuesses();
    Globals::VungleMgr->displayIncentivizedAd(
        {&mVisit, [this](int, bool watchedToEnd) { videoWatchedCB(watchedToEnd); }}, false);
}

void StateTreasureChestMiniGame::watchVideoNoCB() {
    Utils::logInfo("Player clicked NO when asked to watch a video for more treasure chest guesses");
    if (Constants::LOG_ANALYTICS)
        FloxLog::logEvent(FloxEventType::TREASURE_GUESSES_VIDEO_NO);
    videoWatchedCB(false);
}

// Both answers arrive here. A video seen to its end sets the bonus as the new count, which had
// fallen to 0; a refusal or a video broken off loses the chest.
void StateTreasureChestMiniGame::videoWatchedCB(bool watchedToEnd) {
    mShowingMoreGuessesDialog = false;
    if (watchedToEnd)
        setGuessesRemaining(WATCH_VIDEO_BONUS_GUESSES);
    else
        lose();
}

} // namespace runevale
