#pragma once

#include "engine/core/Object.h"
#include "framework/states/IState.h"
#include "game/tiles/TileType.h"

#include <string>
#include <vector>

namespace runevale {

class TreasureChestLetterTile;

/// The chest hides a word, which the player guesses letter by letter from a keyboard of tiles. Solving it opens the
/// chest; running out of guesses breaks it.
class StateTreasureChestMiniGame : public IState {
public:
    static constexpr int MAX_GUESS_WORD_LENGTH = 10;
    static constexpr int WATCH_VIDEO_BONUS_GUESSES = 2;

    StateTreasureChestMiniGame();
    ~StateTreasureChestMiniGame() override;

    void reset() override;
    StateType enter() override;
    StateType update(double) override { return StateType::NO_CHANGE; }
    void exit() override;
    void dispose() override;

    // Where the help overlay puts its icons.
    int guessWordStartX() const { return mGuessWordStartX; }
    int guessWordStartY() const { return mGuessWordStartY; }
    Label* guessesRemainingLabel() const { return mGuessesRemainingLabel; }

    const std::string& guessWord() const { return mGuessWord; }
    int guessesRemaining() const { return mGuessesRemaining; }

private:
    void createTiles();
    void layOutTiles();
    void setGuessesRemaining(int guesses);
    void removeAbsentLetters(int count);
    bool wordHolds(TileType letter) const;

    void touchCB(TouchEvent& event);
    void keyPressedCB(KeyboardEvent& event);
    /// Returns whether that has ended the guessing.
    bool playLetter(TreasureChestLetterTile& tile);
    void shrinkAway(TreasureChestLetterTile& tile) const;
    void revealLetter(TileType letter);
    void win();
    void lose();

    void runOutOfGuesses();
    void watchVideoYesCB();
    void watchVideoNoCB();
    void videoWatchedCB(bool watchedToEnd);

    /// Holds the tiles and the label, which are built for the battle's first chest and stay where that put them.
    Ref<Sprite> mTable;
    std::vector<Ref<TreasureChestLetterTile>> mSelectionTiles;
    std::vector<Ref<TreasureChestLetterTile>> mCurrentWordTiles;
    Ref<Label> mGuessesRemainingLabel;
    int mTileWidth = 0;
    int mTileWidthGuessWord = 0;
    int mGuessWordStartX = 0;
    int mGuessWordStartY = 0;

    std::string mGuessWord;
    int mGuessWordLettersRemaining = 0;
    int mGuessesRemaining = 0;
    bool mShowingTutorial = false;
    bool mShowingMoreGuessesDialog = false;
    bool mHaveReceivedExtraGuesses = false;
    /// Owns the listeners and callbacks of one chest.
    Owner mVisit;
};

} // namespace runevale
