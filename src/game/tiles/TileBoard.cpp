/*
 * Runs the spelling of a word on the board. Touches and keys both end in letterClickedCB, which
 * adds a tile to mSelectedTiles, its letter to mCurrentWord and a copy to the word row; these
 * three must stay in step, as letters are taken back by position. wordChanged then refreshes the
 * stats, the damage preview and the controls. Submitting sets mWordSubmitted, which freezes the
 * word and its stats during the attack until deselectTiles lifts it. Returned letters fly home
 * first and become usable when landReturningLetters runs.
 */
#include "game/tiles/TileBoard.h"

#include "Constants.h"
#include "Globals.h"
#include "PlaySound.h"
#include "engine/assets/AssetManager.h"
#include "engine/controls/Button.h"
#include "engine/data/Numbers.h"
#include "engine/display/Image.h"
#include "engine/display/InputEvents.h"
#include "engine/display/Juggler.h"
#include "engine/display/TextureAtlas.h"
#include "framework/PlayerDataManager.h"
#include "framework/states/StateType.h"
#include "framework/ui/ModalDialogManager.h"
#include "game/CurrentBattle.h"
#include "game/GameSettings.h"
#include "game/defs/DefEnemy.h"
#include "game/location/GameLocation.h"
#include "game/location/ObstacleEnemy.h"
#include "game/location/PlayerSprite.h"
#include "game/scenes/game/InGameRenderLayer.h"
#include "game/scenes/game/SceneGame.h"
#include "game/tiles/BestWordData.h"
#include "game/tiles/LetterTile.h"
#include "game/tiles/TileLooks.h"
#include "game/tiles/WordRow.h"
#include "game/tiles/WordTile.h"
#include "game/ui/battle/CmpGameHud.h"
#include "game/ui/tutorials/MortlinTutorialType.h"

#include <algorithm>

namespace runevale {
namespace {

constexpr double EDGE_GAP = 5;
constexpr double PRIVACY_QUAD_HEIGHT_INSET = 8;
constexpr Color PRIVACY_QUAD_COLOR = 0x000000;
/// A returned letter is back in play this long after its flight.
constexpr double RETURN_SETTLE_SECONDS = 0.05;
constexpr int MIDDLE_COLUMN = LayoutConstants::TILES_WIDE / 2;

double edgeGap() {
    return EDGE_GAP * LayoutConstants::DESKTOP_SCALE;
}

/// The column or row at an offset into the background; -1 before the first.
int lineAt(double offset, int pitch) {
    return offset < edgeGap() ? -1 : toInt((offset - edgeGap()) / pitch);
}

void showTutorial(MortlinTutorialType type, DisplayObject* anchor, CalloutSide side) {
    ModalDialogManager::getInstance().showMortlinTutorial(type, anchor, side);
}

void playHeroAnimation(std::string_view name) {
    CurrentBattle::location().playerSpriteInstance()->playAnimation(name);
}

void clearDamagePreview() {
    if (Globals::CurObstacle)
        Globals::CurObstacle->clearDamagePreview();
}

} // namespace

TileBoard::TileBoard(SceneGame* gameScene, Sprite* tileLayer, Sprite* touchableLayer)
    : TileGrid(tileLayer), mGameScene(gameScene), mTouchableLayer(touchableLayer) {
    // A tile can be in the word just once, so the board's size is the most these hold, and the
    // trial letters of damageWith need no reallocation.
    mSelectedTiles.reserve(NUM_TILES);
    mCurrentWord.reserve(NUM_TILES);
}

void TileBoard::init(CmpGameHud* gameHud) {
    mGameHud = gameHud;
    gameHud->setOnSubmitWordClicked({this, &TileBoard::submitWordClickedCB});
    gameHud->setOnSwapLettersClicked({this, &TileBoard::swapLettersClickedCB});

    // The order counts: the tiles are placed from the background's position, darkenTiles needs
    // both tiles and HUD, and the privacy quad takes its place from the first tile.
    buildBackground();
    const Ref<TileLooks> looks = make<TileLooks>(Globals::LetterTilesTextureAtlas);
    mWordRow = make<WordRow>(looks, mTileLayer);
    dealTiles(looks, {mTileBoardBg->x() + edgeGap(), mTileBoardBg->y() + edgeGap()});
    darkenTiles(true);
    if (Globals::CurrentGameSettings->stageAtStar(StageStarType::TIME_LIMIT))
        buildPrivacyQuad();
}

void TileBoard::onDispose() {
    // A landing still due would touch tiles that are about to go, so it is cancelled before
    // anything is disposed.
    mReturnFlight.cancelOwned();
    mWordDetails.dumpWordsPlayed();
    if (mWordRow)
        mWordRow->dispose();
    TileGrid::onDispose();
}

void TileBoard::buildBackground() {
    const TextureAtlas* atlas = Globals::AssetManagerInstance->getTextureAtlas("spritesheet_battle");
    const double scale = LayoutConstants::DESKTOP_SCALE;
    const int width = LayoutConstants::TILEBOARD_WIDTH;
    mTileBoardBg = mTouchableLayer->add<Sprite>();

    const Ref<Image> left = mTileBoardBg->add<Image>(atlas->getTexture("tile_hole_left"));
    left->setScale(scale);
    const Ref<Image> middle = mTileBoardBg->add<Image>(atlas->getTexture("tile_hole_middle"));
    middle->setScaleY(scale);
    // The middle piece stretches over what the two equal ends leave free.
    middle->setWidth(width - 2 * left->width());
    middle->setX(left->width());
    const Ref<Image> right = mTileBoardBg->add<Image>(left->texture());
    // The right end is the left one mirrored. A negative scale draws it leftwards from its x,
    // which is why it sits at the full width.
    right->setScaleX(-scale);
    right->setScaleY(scale);
    right->setX(width);

    const double stripHeight = LayoutConstants::LOCATION_TOP_BG_HEIGHT;
    // The height left below the location strip is halved to centre the board: with 100 to spare,
    // it starts 50 below the strip.
    const double spareHeight = Constants::STAGE_HEIGHT - stripHeight - left->height();
    mTileBoardBg->setPosition((Constants::STAGE_WIDTH - width) / 2,
                              toInt(LayoutConstants::LOCATION_TOP_BG_Y + stripHeight + spareHeight / 2));
    mTileBoardBg->addEventListener(TouchEvent::TOUCH, {this, &TileBoard::touchHandler});
}

// Built only for a time limit stage; elsewhere the pointer stays null, which showPrivacyQuad
// allows for.
void TileBoard::buildPrivacyQuad() {
    mPrivacyQuad = mGameScene->getLayer(InGameRenderLayer::LAYER_HUD)
                       ->add<Quad>(LayoutConstants::TILEBOARD_WIDTH - 2 * edgeGap(),
                                   mTileBoardBg->height() - PRIVACY_QUAD_HEIGHT_INSET, PRIVACY_QUAD_COLOR);
    mPrivacyQuad->setPosition(tileAt(0, 0)->OriginalX, tileAt(0, 0)->OriginalY);
    mPrivacyQuad->setVisible(false);
}

const std::vector<WordTile*>& TileBoard::WordTiles() const {
    return mWordRow->tiles();
}

void TileBoard::touchHandler(TouchEvent& event) {
    if (mGameScene->InputLocked)
        return;
    // One event can bring several new touches. Each is checked against the state the previous one
    // left, so two fingers on one tile add it once.
    for (const Touch* touch : event.getTouches(mTileBoardBg, TouchPhase::Began)) {
        const Point point = touch->getLocation(mTileBoardBg);
        LetterTile* tile = tileAt(lineAt(point.x, LayoutConstants::TILE_SIZE),
                                  lineAt(point.y, LayoutConstants::TILE_SIZE + LayoutConstants::TILE_GAP_Y));
        if (tile && tile->isPickable())
            letterClickedCB(tile);
    }
}

void TileBoard::letterKeyPressed(int keyCode) {
    // The submitted test has to come before the search: after submission the selected tiles are
    // still listed but mCurrentWord is empty, so trial words would not match their tiles.
    if (LetterTile* tile = mWordSubmitted ? nullptr : bestTileFor(letterOfChar(keyCode)))
        letterClickedCB(tile);
}

// As long as no candidate completes a valid word, each damage is 0 and the background decides: a
// crystal at 5 beats a normal tile at 4, and on a tie the first tile found stays. Starting from -1
// lets a tile with 0 damage win.
LetterTile* TileBoard::bestTileFor(TileType letter) {
    LetterTile* best = nullptr;
    int bestDamage = -1;
    int bestPriority = -1;
    for (LetterTile* tile : Tiles()) {
        if (tile->tileType() != letter || !tile->isPickable())
            continue;
        const int damage = damageWith(*tile);
        const int priority = BG_TYPE_PRIORITIES.at(static_cast<std::size_t>(tile->bgType()));
        if (damage >= bestDamage && priority > bestPriority) {
            best = tile;
            bestDamage = damage;
            bestPriority = priority;
        }
    }
    return best;
}

/// What the current enemy would take from the word with `candidate` added; 0 for no enemy or no word.
int TileBoard::damageWith(LetterTile& candidate) {
    // Worked out in a separate WordDetails, so the stats of the real word stay as they are. The
    // candidate is added to the shared lists only for the calculation, and both have to be
    // restored before returning.
    WordDetails& trial = mWordDetailsTempDesktop;
    mSelectedTiles.push_back(&candidate);
    mCurrentWord += letterString(candidate.tileType());
    trial.calculateStats(mSelectedTiles, mCurrentWord);
    mCurrentWord.pop_back();
    mSelectedTiles.pop_back();

    const ObstacleEnemy* enemy = ObstacleEnemy::current();
    return enemy && trial.IsValidWord ? enemy->EnemyDef->calculateActualDamage(trial.TotalDamage, trial) : 0;
}

void TileBoard::letterClickedCB(LetterTile* tile) {
    if (mWordSubmitted)
        return;

    mGameHud->enableSwapSpell(false);
    mSelectedTiles.push_back(tile);
    mCurrentWord += letterString(tile->tileType());
    mWordRow->append(*tile);
    // Stops isPickable from offering the tile a second time; putBack reverses this and the next
    // two steps.
    tile->Clickable = false;
    tile->removeFromParent();
    tile->setSelected(true);
    // Has to come before the sound and the tutorial, which depend on the validity it works out.
    wordChanged();

    const bool valid = mWordDetails.IsValidWord;
    if (tile->bgType() == TileBgType::CRYSTAL)
        playSound("click_letter_crystal");
    else
        playSound(valid ? "click_letter_valid_word" : "click_letter_invalid_word");
    // The exchange is reached only for a valid word, so invalid beginnings do not use up the
    // single showing.
    if (valid && !std::exchange(mWordTutorialShown, true))
        showTutorial(MortlinTutorialType::ATTACKING, mGameHud->submitButton(), CalloutSide::Left);
}

void TileBoard::wordChanged() {
    // First, because the preview and the controls below read the stats it refreshes.
    recalculateCurrentWordStats();
    updateDamagePreview();

    const bool valid = mWordDetails.IsValidWord;
    mGameHud->submitButton()->setEnabled(valid);
    if (Constants::USE_WORDS_AND_DEFINITIONS)
        mGameHud->showWordDefinitionButton(valid);
    mWordRow->showValid(valid);
    playHeroAnimation(valid ? PlayerAnimationType::ATTACK_READY : PlayerAnimationType::ATTACK_CANCELLED);
}

void TileBoard::recalculateCurrentWordStats() {
    // After submission mCurrentWord is cleared while the tiles stay listed, so a new calculation
    // would spoil the stats of the word being played.
    if (!mWordSubmitted)
        mWordDetails.calculateStats(mSelectedTiles, mCurrentWord);
}

void TileBoard::updateDamagePreview() {
    if (mWordSubmitted)
        return;
    if (mWordDetails.IsValidWord && Globals::CurObstacle)
        Globals::CurObstacle->setDamagePreview(mWordDetails.TotalDamage);
    else
        clearDamagePreview();
}

// Takes back the clicked letter and all after it: in a six-letter word, index 3 returns the
// letters at 5, 4 and 3 and keeps three. A second return has to wait until the first has landed.
void TileBoard::onCurrentWordLetterClicked(int letterIndex, double tweenDurationS) {
    if (mWordSubmitted || !mReturningLetters.empty() || letterIndex < 0 || letterIndex >= std::ssize(mSelectedTiles))
        return;

    playSound("return_a_letter");
    // Works from the end, because the word, the tile list and the row each give up their last
    // entry.
    while (std::ssize(mSelectedTiles) > letterIndex) {
        LetterTile* tile = mSelectedTiles.back();
        mReturningLetters.push_back({tile, mWordRow->flyLastBackTo(*tile, tweenDurationS)});
        mSelectedTiles.pop_back();
        mCurrentWord.pop_back();
    }
    // Until this fires the tiles stay selected and cannot be picked, although they have already
    // left the word.
    juggler().delayCall({&mReturnFlight, [this] { landReturningLetters(); }}, tweenDurationS + RETURN_SETTLE_SECONDS);

    mWordRow->layOut();
    wordChanged();
    darkenTiles(false);
}

void TileBoard::removeLastLetterFromWord() {
    // For an empty word this passes -1, which the range check turns away.
    onCurrentWordLetterClicked(static_cast<int>(WordTiles().size()) - 1, TILE_RETURN_TO_BOARD_DURATION_SECONDS_DESKTOP);
}

void TileBoard::landReturningLetters() {
    // Swapping lands the letters early; a timer left running could then cut short the flight of a
    // later return.
    mReturnFlight.cancelOwned();
    for (const auto& [tile, copy] : mReturningLetters) {
        putBack(*tile);
        mWordRow->putAway(*copy);
    }
    mReturningLetters.clear();
}

void TileBoard::putBack(LetterTile& tile) {
    tile.setSelected(false);
    tile.Clickable = true;
    mTileLayer->addChild(&tile);
}

void TileBoard::submitWordClickedCB() {
    if (mWordSubmitted || !mWordDetails.IsValidWord)
        return;

    // Set before anything else, so that the handlers below it refuse further input while the word
    // is dealt with.
    mWordSubmitted = true;
    recordWord();
    playSound("submit_word");
    mLastWordNumLetters = static_cast<int>(mSelectedTiles.size());
    mWordRow->flyAllToHero();
    // Selection ends here, but the tiles stay listed for discardSubmittedWord. They are off the
    // tile layer, so making them visible does not bring them back to the board.
    for (LetterTile* tile : mSelectedTiles)
        tile->setSelected(false);

    clearDamagePreview();
    mGameHud->submitButton()->setEnabled(false);
    if (Constants::USE_WORDS_AND_DEFINITIONS)
        mGameHud->showWordDefinitionButton(false);
    // The definition is looked up by mCurrentWord, so this must come before the word is cleared;
    // recordWord above needs it too.
    if (Constants::isDesktopOrWeb())
        mGameHud->updateWordDefinition(Globals::getWordDefinition(mCurrentWord));
    mCurrentWord.clear();

    // Last, because in real time the whole attack runs inside this call.
    mGameScene->changeState(StateType::PLAYER_ATTACK);
}

void TileBoard::recordWord() {
    // Damage counts only against an enemy; at other obstacles the word goes to the longest-word
    // record alone.
    if (CurrentBattle::facingEnemy())
        mGameScene->BestWordInfo->wordPlayed(mWordDetails, mSelectedTiles);
    else
        Globals::PlayerData->ActiveGameSave->wordPlayedLongestWordOnly(mCurrentWord, mWordDetails.NumLetters);
}

void TileBoard::swapLettersClickedCB() {
    if (mWordSubmitted)
        return;

    // A tile that landed later would be put back over whatever had been done with its successor.
    landReturningLetters();
    mCurrentWord.clear();
    mWordRow->clear();
    clearDamagePreview();
    // Has to come before the hiding below, because deselecting a tile makes it visible again.
    deselectTiles(true);
    for (LetterTile* tile : Tiles())
        if (tile->isPlainTile())
            tile->setHidden(true);

    mGameScene->changeState(StateType::REPLACE_TILES);
    mGameHud->submitButton()->setEnabled(false);
    playHeroAnimation(PlayerAnimationType::IDLE);
}

void TileBoard::deselectTiles(bool swapWasClicked) {
    mWordSubmitted = false;
    mWordDetails.reset();
    for (LetterTile* tile : mSelectedTiles) {
        tile->setSelected(false);
        // Tiles with a special background keep their letter through a swap, so those in the word
        // return to the board. Plain ones stay off it and are marked for replacement by the
        // caller.
        if (swapWasClicked && !tile->isPlainTile())
            putBack(*tile);
    }
    mSelectedTiles.clear();
}

// Replaces the letters of a word that was played. The tiles are marked hidden first, since
// deselectTiles empties the list; they stay hidden because submitting had already deselected them.
void TileBoard::discardSubmittedWord() {
    if (!mWordSubmitted)
        return;
    for (LetterTile* tile : mSelectedTiles)
        tile->setHidden(true);
    deselectTiles();
    createNewTiles();
}

// Also switches the HUD controls the opposite way. Letters in the unsubmitted word keep their
// brightness unless ignoreSelectedStatus is set.
void TileBoard::darkenTiles(bool darken, bool ignoreSelectedStatus) {
    for (LetterTile* tile : Tiles()) {
        // A tile flying back is still selected, and a submitted one still listed; both go with the rest.
        const bool inWordRow = tile->selected() && std::ranges::count(mSelectedTiles, tile) > 0;
        if (ignoreSelectedStatus || !inWordRow)
            tile->darkenTile(darken);
    }
    mGameHud->enableControls(!darken);
}

void TileBoard::purifyBoard(bool alsoPurifyWordTiles) {
    purifyTiles();
    if (!alsoPurifyWordTiles)
        return;
    // The word row shows its own copies, which purifyTiles does not reach. The stats and preview
    // are then brought up to date, which does nothing once the word is submitted.
    for (WordTile* tile : WordTiles())
        if (!tile->isPlainTile())
            tile->purify();
    recalculateCurrentWordStats();
    updateDamagePreview();
}

void TileBoard::showPrivacyQuad(bool show) {
    if (mPrivacyQuad)
        mPrivacyQuad->setVisible(show);
}

void TileBoard::showHowToPlayTutorial() {
    showTutorial(MortlinTutorialType::HOW_TO_PLAY, tileAt(MIDDLE_COLUMN, 0), CalloutSide::Down);
}

void TileBoard::showLetterRaritiesTutorial() {
    showTutorial(MortlinTutorialType::LETTER_RARITIES, tileAt(MIDDLE_COLUMN, 0), CalloutSide::Down);
}

} // namespace runevale
