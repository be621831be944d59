// The part of GameDriver that plays battles.

#include "tests/support/game/GameDriver.h"

#include "Constants.h"
#include "Globals.h"
#include "WordList.h"
#include "engine/controls/Button.h"
#include "engine/data/Error.h"
#include "framework/DefDataManager.h"
#include "framework/PlayerDataManager.h"
#include "framework/ui/ModalDialogManager.h"
#include "framework/ui/popups/PopupBase.h"
#include "game/CurrentBattle.h"
#include "game/Player.h"
#include "game/location/GameLocation.h"
#include "game/scenes/game/SceneGame.h"
#include "game/states/StateTreasureChestMiniGame.h"
#include "game/tiles/LetterTile.h"
#include "game/tiles/TileBoard.h"
#include "game/tiles/TreasureChestLetterTile.h"
#include "game/ui/battle/CmpBattleButtonSwapSpell.h"
#include "game/ui/battle/CmpGameHud.h"
#include "game/ui/battle/CmpMerchant.h"
#include "game/ui/battle/CmpTreasureChestPrize.h"
#include "game/ui/screens/gameOver/ScreenGameOver.h"
#include "game/ui/tutorials/CmpMortlinTutorial.h"

#include <algorithm>

namespace runevale {
namespace {

/// The weight of a word's letters, or 0 when `letters` lacks one of them.
double weigh(std::string_view word, std::array<int, NUM_TILE_TYPES + 1> letters) {
    // `letters` is the caller's count taken by value, so each word uses up its own copy. With one
    // T on the board, a word with two of them brings the count to -1 at the second and weighs 0.
    double weight = 0;
    for (const char character : word) {
        const std::size_t index = letterIndex(letterOfChar(character));
        if (--letters[index] < 0)
            return 0;
        weight += LETTER_VALUES[index];
    }
    return weight;
}

bool isFree(const LetterTile& tile) {
    return tile.isPickable() && !tile.selected() && !tile.hidden();
}

} // namespace

// One unit inside the right edge and two fifths of the way down the stage.
Point GameDriver::idleSpot() {
    return {Constants::STAGE_WIDTH - 1.0, Constants::STAGE_HEIGHT * 0.4};
}

void GameDriver::setTimeline(int stageDefId, const std::string& timeline) {
    // An id without a stage makes at() throw, so a mistyped id does not quietly add a stage.
    DefStage& stage = Globals::GameData->mStageDefs.at(stageDefId);
    stage.TimelineString = timeline;
    // Works on the string assigned above, so it has to follow the assignment.
    stage.parseTimeline();
}

SceneGame& GameDriver::battle() const {
    return CurrentBattle::scene();
}

TileBoard& GameDriver::board() const {
    return CurrentBattle::board();
}

Player& GameDriver::hero() const {
    return *Globals::PlayerInstance;
}

StateType GameDriver::state() const {
    return battle().currentStateId();
}

int GameDriver::stat(GameStatType type) const {
    return save().StatsData.readValue(type);
}

void GameDriver::setBoard(std::string_view letters, const std::map<char, TileBgType>& backgrounds) {
    int place = 0;
    for (const char letter : letters) {
        if (letter == ' ')
            continue;
        // Turns a running count into column and row: on a board five tiles wide, the seventh
        // letter has place 6 and lands in column 1 of row 1, both counted from 0. Blanks do not
        // advance the count, so they serve only to make rows readable.
        LetterTile* tile = board().tileAt(place % LayoutConstants::TILES_WIDE, place / LayoutConstants::TILES_WIDE);
        // Letters placed before the one that does not fit stay on the board. With too few letters,
        // the remaining tiles keep what they had.
        if (!tile)
            throw Error("The board has no room for " + std::string(letters));
        tile->setTileType(letterOfChar(letter));
        // Backgrounds go by letter and not by place, so all tiles with a listed letter get the
        // same one. Letters that are not listed are reset to NORMAL, whatever the tile had before.
        tile->setBgType(backgrounds.contains(letter) ? backgrounds.at(letter) : TileBgType::NORMAL);
        ++place;
    }
}

// The state alone does not decide it: while the hero walks, the battle is paused, input is locked
// or a dialog shows, a tap on a tile is not yet expected.
bool GameDriver::isPlayersTurn() const {
    const GameLocation& location = CurrentBattle::location();
    return state() == StateType::SPELLING_WORD && location.EncounteredFirstObstacle && !location.PlayerWalking &&
           !battle().Paused && !battle().InputLocked && !ModalDialogManager::getInstance().dialogIsShowing();
}

bool GameDriver::closeInterruption() {
    if (CmpMortlinTutorial* hint = ModalDialogManager::getInstance().tutorial()) {
        // A hint whose button cannot be reached yet is not tapped but still counts as in the way,
        // so the caller comes back to it on a later check.
        if (const Button* okay = find<Button>({}, hint); okay && reachablePoint(okay))
            tap(okay);
        return true;
    }
    if (!battle().enemyInfoCalloutShowing())
        return false;
    tap(idleSpot());
    return true;
}

void GameDriver::waitForTurn() {
    // Closing comes first and makes the check fail, so the turn is accepted only on a check that
    // found nothing in the way.
    waitFor("the player's turn", [this] { return !closeInterruption() && isPlayersTurn(); });
}

void GameDriver::waitForState(StateType wanted) {
    waitFor("battle state " + std::to_string(static_cast<int>(wanted)), [&] { return state() == wanted; });
}

void GameDriver::spellWord(std::string_view word) {
    for (const char letter : word) {
        // A word's third letter can bring up a hint.
        if (ModalDialogManager::getInstance().tutorial())
            waitForTurn();
        // The tiles are read anew for each letter, after the tap before it. As a selected tile is
        // no longer free, a word with a double letter takes two different tiles.
        const auto tiles = board().Tiles();
        const auto tile = std::ranges::find_if(tiles, [letter](const LetterTile* candidate) {
            return candidate->tileType() == letterOfChar(letter) && isFree(*candidate);
        });
        if (tile == tiles.end())
            throw Error("The board cannot spell " + std::string(word));
        // Goes through a tap on the stage, not through the board's own methods, so a tile is
        // picked the way a player picks it.
        tap(centerOf(*tile));
    }
}

void GameDriver::submitWord() {
    if (ModalDialogManager::getInstance().tutorial())
        waitForTurn();
    // Checked here so that a word the game refuses fails at once with a clear reason, not later as
    // a wait that runs out.
    if (!CurrentBattle::hud().submitButton()->isEnabled())
        throw Error("The word cannot be submitted");
    tap(CurrentBattle::hud().submitButton());
}

void GameDriver::playWord(std::string_view word) {
    waitForTurn();
    spellWord(word);
    submitWord();

    // Cleared only after the submit, so the figure for the word before can be read until then.
    mLastEnemyDamage = 0;
    double hp = hero().CurHp;
    waitFor("the end of the turn", [&] {
        // exchange() hands back the hit points of the check before and stores the present ones:
        // from 20 down to 15 gives a loss of 5 and leaves 15 for the next check. A gain gives a
        // negative loss.
        const double lost = std::exchange(hp, hero().CurHp) - hero().CurHp;
        // `hp` is brought up to date in every state, but the loss is added only while the enemy
        // acts. Damage from the hero's own word is thus left out, and not carried over into the
        // enemy's share either.
        if (state() == StateType::ENEMY_ACT)
            mLastEnemyDamage += lost;
        // Any state outside these four ends the wait, so the battle may be over or the hero on his
        // way when playWord() returns.
        return state() != StateType::PLAYER_ATTACK && state() != StateType::PLAYER_TAKE_WORD_DAMAGE &&
               state() != StateType::REPLACE_TILES && state() != StateType::ENEMY_ACT;
    });
}

std::string GameDriver::bestWord() const {
    // Counts the free tiles per letter once; weigh() then tests each word of the list against that
    // count without touching the board.
    std::array<int, NUM_TILE_TYPES + 1> letters{};
    for (const LetterTile* tile : board().Tiles())
        letters[letterIndex(tile->tileType())] += isFree(*tile) ? 1 : 0;

    std::string_view best;
    double bestWeight = 0;
    for (const std::string_view word : Globals::WordList->words()) {
        // The comparison is strict, so of two words with equal weight the earlier in the list
        // wins, and a word that cannot be spelled, with weight 0, never replaces the empty start
        // value.
        if (const double weight = weigh(word, letters);
            weight > bestWeight && word.size() >= Constants::MIN_WORD_LENGTH) {
            best = word;
            bestWeight = weight;
        }
    }
    return std::string(best);
}

void GameDriver::guessLetter(char letter) {
    // The keyboard's tiles come before those of the hidden word.
    const auto tiles =
        findAll<TreasureChestLetterTile>([letter](auto& tile) { return tile.tileType() == letterOfChar(letter); });
    if (tiles.empty())
        throw Error("No chest is waiting for a guess");
    tap(centerOf(tiles.front()));
}

// Makes one move for whatever is foremost, and the order of the branches is the order of
// precedence: hints and callouts, popups, the word, then chests, merchants and the shopkeeper.
// When nothing fits, it does nothing, and the wait in playUntil() lets time pass.
void GameDriver::makeMove() {
    if (closeInterruption())
        return;
    if (popup()) {
        tap(idleSpot());
    } else if (isPlayersTurn() && board().SelectedTiles().empty()) {
        const std::string word = bestWord();
        // With no word to spell, the swap spell is tapped, and a later call looks at the board
        // again.
        if (word.empty())
            return tap(CurrentBattle::hud().swapSpell());
        spellWord(word);
        // In real time the hero can fall while he spells.
        if (state() == StateType::SPELLING_WORD)
            submitWord();
    } else if (const auto* game = dynamic_cast<StateTreasureChestMiniGame*>(battle().currentState())) {
        const std::string word = game->guessWord();
        // The word was copied from the state beforehand, and the loop ends as soon as the battle
        // has moved on to another state, so no guess is tapped after the game is over.
        for (std::size_t place = 0; place < word.size() && battle().currentState() == game; ++place)
            guessLetter(word[place]);
    } else if (const auto* prize =
                   state() == StateType::TREASURE_CHEST_OPENING ? find<CmpTreasureChestPrize>() : nullptr) {
        tap(prize->selectButton());
    } else if (auto* merchant = state() == StateType::MERCHANT ? find<CmpMerchant>() : nullptr) {
        tap(find<Button>([](Button& button) { return button.label().empty(); }, merchant));
    } else if (state() == StateType::SHOPKEEPER) {
        step();
        tapToken("button_shopkeeper_okay");
    }
}

void GameDriver::playUntil(const std::function<bool()>& condition, double maxSeconds) {
    waitFor(
        "the battle to get that far",
        [&] {
            // Tested before the move, so a condition that already holds costs no move, and again
            // after it, so the wait stops before another move can spoil what was reached.
            if (condition())
                return true;
            makeMove();
            return condition();
        },
        maxSeconds);
}

bool GameDriver::showsResults() const {
    // Whether a battle exists is asked first, because battle() relies on a current one; outside a
    // battle the answer is false.
    return CurrentBattle::exists() && battle().isGameOver() && find<ScreenGameOver>();
}

void GameDriver::playToResults() {
    playUntil([this] { return showsResults(); });
}

} // namespace runevale
