#pragma once

#include "game/tiles/TileGrid.h"
#include "game/tiles/WordDetails.h"

namespace runevale {

class CmpGameHud;
class SceneGame;
class WordRow;
class WordTile;

/// The letter board of one battle: the grid of tiles, and the word that the player picks from it, takes back, swaps
/// away or submits. All its movements run on the global clock, so they finish while the battle is paused.
class TileBoard : public TileGrid {
public:
    static constexpr double WORD_BEING_SPELLED_LETTER_TWEEN_DURATION_SECONDS = 0.15;
    static constexpr double TILE_RETURN_TO_BOARD_DURATION_SECONDS_DESKTOP = 0.05;

    TileBoard(SceneGame* gameScene, Sprite* tileLayer, Sprite* touchableLayer);
    /// Builds and deals the board, which starts dim.
    void init(CmpGameHud* gameHud);

    /// In word order. A submitted word keeps them, and its evaluation, until `deselectTiles`.
    const std::vector<LetterTile*>& SelectedTiles() const { return mSelectedTiles; }
    const std::vector<WordTile*>& WordTiles() const;
    WordDetails& WordDetailsInstance() { return mWordDetails; }
    int LastWordNumLetters() const { return mLastWordNumLetters; }
    Sprite* TileBoardBg() const { return mTileBoardBg; }
    /// True from a submission until `deselectTiles`; meanwhile nothing may change the word or its evaluation.
    bool wordIsSubmitted() const { return mWordSubmitted; }

    void letterClickedCB(LetterTile* tile);
    /// Picks the best tile of the letter whose capital is `keyCode`.
    void letterKeyPressed(int keyCode);
    /// Returns the letter at `letterIndex`, and all after it, to the board.
    void onCurrentWordLetterClicked(int letterIndex,
                                    double tweenDurationS = WORD_BEING_SPELLED_LETTER_TWEEN_DURATION_SECONDS);
    void removeLastLetterFromWord();
    void submitWordClickedCB();
    void swapLettersClickedCB();
    void deselectTiles(bool swapWasClicked = false);
    /// Refills the tiles of a submitted word whose turn is being cut short; does nothing when there is none.
    void discardSubmittedWord();

    void recalculateCurrentWordStats();
    void updateDamagePreview();

    /// The HUD's controls follow. The tiles of the word being spelled are spared unless `ignoreSelectedStatus`.
    void darkenTiles(bool darken, bool ignoreSelectedStatus = false);
    void purifyBoard(bool alsoPurifyWordTiles = false);
    /// Hides the letters while the clock of a timed stage stands still; does nothing in other battles.
    void showPrivacyQuad(bool show);
    void showHowToPlayTutorial();
    void showLetterRaritiesTutorial();

private:
    struct ReturningLetter {
        LetterTile* BoardTile;
        WordTile* Copy;
    };

    void buildBackground();
    void buildPrivacyQuad();
    void touchHandler(TouchEvent& event);
    LetterTile* bestTileFor(TileType letter);
    int damageWith(LetterTile& candidate);
    void wordChanged();
    void landReturningLetters();
    void putBack(LetterTile& tile);
    void recordWord();
    void onDispose() override;

    SceneGame* mGameScene;
    CmpGameHud* mGameHud = nullptr;
    Ref<Sprite> mTouchableLayer;
    Ref<Sprite> mTileBoardBg;
    Ref<Quad> mPrivacyQuad;
    Ref<WordRow> mWordRow;

    std::vector<LetterTile*> mSelectedTiles;
    std::string mCurrentWord;
    WordDetails mWordDetails;
    /// Tries out typed letters without disturbing the word being spelled.
    WordDetails mWordDetailsTempDesktop;
    int mLastWordNumLetters = 0;
    bool mWordSubmitted = false;
    bool mWordTutorialShown = false;
    std::vector<ReturningLetter> mReturningLetters;
    /// Owns the delayed landing of `mReturningLetters`.
    Owner mReturnFlight;
};

} // namespace runevale
