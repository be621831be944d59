/*
 * Deals the board's tiles and changes their letters and backgrounds, for refills, at the end of a
 * turn and on demand. Most rules work in two steps: `collect` or a chooser built on it writes the
 * matching tiles to one shared scratch array, and a helper then applies the change to the span
 * returned. That span lasts only until the next selection, so a rule must finish with it before it
 * selects again. `dealTiles` has to run first, because lookups and counts assume a full board.
 */
#include "game/tiles/TileGrid.h"

#include "Globals.h"
#include "PlaySound.h"
#include "Utils.h"
#include "engine/data/Numbers.h"
#include "engine/display/Juggler.h"
#include "framework/PlayerDataManager.h"
#include "framework/ui/ModalDialogManager.h"
#include "game/GameSettings.h"
#include "game/Player.h"
#include "game/defs/DefStage.h"
#include "game/tiles/LetterTile.h"
#include "game/tiles/LetterTimelineManager.h"
#include "game/tiles/TileLooks.h"
#include "game/ui/tutorials/MortlinTutorialType.h"

#include <algorithm>
#include <fmt/format.h>

namespace runevale {
namespace {

constexpr int NUM_COLUMNS = LayoutConstants::TILES_WIDE;
constexpr int NUM_ROWS = LayoutConstants::TILES_HIGH;
constexpr double REFILL_STAGGER_SECONDS = 0.04;
/// Enough to make the next new tile a crystal for sure.
constexpr double FIRST_CRYSTAL_BONUS = 100;

bool isNormal(const LetterTile* tile) {
    return tile->bgType() == TileBgType::NORMAL;
}

bool isCrystal(const LetterTile* tile) {
    return tile->bgType() == TileBgType::CRYSTAL;
}

bool isBad(const LetterTile* tile) {
    return !tile->isPlainTile();
}

/// One of the letters that pass `test` and that the stage, at any star, does not ban; NONE when there is none.
template <class Test>
TileType drawAllowedLetter(Test test) {
    const DefStage* stage = Globals::CurrentGameSettings->StageDef;
    // Zero-filled, so that when no letter passes, the draw below reads an empty first slot instead
    // of a stale letter.
    std::array<TileType, NUM_TILE_TYPES> allowed{};
    int count = 0;
    for (int id = 1; id <= NUM_TILE_TYPES; ++id) {
        const auto letter = static_cast<TileType>(id);
        // Without a stage nothing is banned, and `test` alone decides.
        if (test(letter) && !(stage && stage->bannedLetterIndexes().contains(letter)))
            allowed[count++] = letter;
    }
    return allowed[Utils::randomIntFromRange(0, count)];
}

void playCreationSound(TileBgType bgType) {
    playSound(fmt::format("create_tile_bgtype_{}", static_cast<int>(bgType)));
}

void checkTileBgTypeTutorials(TileBgType bgType, LetterTile* firstTile) {
    // A dead player gets no tutorial, and neither do the backgrounds numbered below STONE.
    if (Globals::PlayerInstance->CurHp <= 0 || bgType < TileBgType::STONE)
        return;
    // The tutorials are numbered in the order of the backgrounds.
    const int id = static_cast<int>(MortlinTutorialType::TILE_STONE) + static_cast<int>(bgType) -
                   static_cast<int>(TileBgType::STONE);
    ModalDialogManager::getInstance().showMortlinTutorial(static_cast<MortlinTutorialType>(id), firstTile,
                                                          CalloutSide::Up);
}

/// Values of the game data that no tile can show are ignored here and below.
void giveBgType(std::span<LetterTile* const> tiles, TileBgType bgType, int numTurns) {
    // Crystals are refused here too, so no caller can make one by passing CRYSTAL as the
    // background.
    if (bgType < TileBgType::NORMAL || bgType >= TileBgType::NUM_TYPES || bgType == TileBgType::CRYSTAL)
        return;
    for (LetterTile* tile : tiles)
        tile->setBgType(bgType, numTurns, true);
    // Sounds once for the whole group, even an empty one; the tutorial needs a tile to point at.
    playCreationSound(bgType);
    if (!tiles.empty())
        checkTileBgTypeTutorials(bgType, tiles.front());
}

void giveLetter(std::span<LetterTile* const> tiles, TileType letter) {
    // NONE also arrives here when a draw found no allowed letter, and the tiles then keep the
    // letters they have.
    if (letter == TileType::NONE)
        return;
    for (LetterTile* tile : tiles)
        tile->setTileType(letter, true);
}

int resolveLine(int line, int numLines) {
    // Any other line passes through unchecked; if it lies off the board, the comparison in the
    // choosers matches no tile and the span comes back empty.
    return line == TileGrid::RANDOM_LINE ? Utils::randomIntFromRange(0, numLines) : line;
}

} // namespace

TileGrid::TileGrid(Sprite* tileLayer) : mTileLayer(tileLayer) {}

void TileGrid::onDispose() {
    for (LetterTile* tile : mTiles1D)
        tile->dispose();
}

LetterTile* TileGrid::tileAt(int column, int row) const {
    // Both coordinates need checking before the index is computed: row -1 of column 1 would
    // otherwise give `NUM_ROWS - 1`, the bottom tile of column 0.
    const bool onBoard = column >= 0 && column < NUM_COLUMNS && row >= 0 && row < NUM_ROWS;
    return onBoard ? mTiles1D.at(column * NUM_ROWS + row) : nullptr;
}

template <class Test>
TileGrid::TileSpan TileGrid::collect(Test test) {
    // Copies the pointers in board order. The array has room for `NUM_TILES`, so the board may
    // never hold more than that.
    return {mScratch.begin(), std::copy_if(mTiles1D.begin(), mTiles1D.end(), mScratch.begin(), test)};
}

template <class Test>
TileGrid::TileSpan TileGrid::chooseAtRandom(int count, Test test) {
    std::span candidates(mScratch.data(), collect(test).size());
    // With too few candidates all of them are taken, unshuffled and in board order. Otherwise the
    // shuffle reorders the scratch array itself, and a negative count is raised to 0 so that
    // `first` gets a valid length.
    if (std::ssize(candidates) <= count)
        return candidates;
    return Utils::arrayShuffleFisherYates(candidates).first(std::max(0, count));
}

TileGrid::TileSpan TileGrid::chooseRow(int row) {
    return collect([row = resolveLine(row, NUM_ROWS)](const LetterTile* tile) { return tile->row() == row; });
}

TileGrid::TileSpan TileGrid::chooseColumn(int column) {
    return collect(
        [column = resolveLine(column, NUM_COLUMNS)](const LetterTile* tile) { return tile->column() == column; });
}

void TileGrid::dealTiles(TileLooks* looks, Point origin) {
    // One bag is shared by all the tiles of this deal.
    const auto bag = std::make_shared<LetterTimelineManager>();
    for (int column = 0; column < NUM_COLUMNS; ++column) {
        for (int row = 0; row < NUM_ROWS; ++row) {
            const int x = toInt(origin.x) + column * LayoutConstants::TILE_SIZE;
            const int y = toInt(origin.y) + row * (LayoutConstants::TILE_SIZE + LayoutConstants::TILE_GAP_Y);
            const Ref<LetterTile> tile = mTileLayer->add<LetterTile>(looks, x, y, row, column, bag);
            tile->setScale(LayoutConstants::DESKTOP_SCALE);
            mOwnedTiles.push_back(tile);
            // The order of these pushes is what `tileAt` relies on: a tile's index is `column *
            // NUM_ROWS + row`, so the rows must stay the inner loop.
            mTiles1D.push_back(tile);
        }
    }

    // Given after the deal, so that the first refill brings the crystal, and with it the tutorial.
    const GameSave& save = *Globals::PlayerData->ActiveGameSave;
    // The bonus is added again on every deal until the flag is set.
    if (save.CrystalsUnlocked && !save.flagIsSet(FlagType::SPAWNED_TUTORIAL_CRYSTAL))
        Globals::PlayerInstance->NextCrystalBonusSpawnChance += FIRST_CRYSTAL_BONUS;

    ensureEnoughVowels();
}

void TileGrid::ensureEnoughVowels() {
    const auto isConsonant = [](const LetterTile* tile) { return !isVowel(tile->tileType()); };
    // Subtracting from `NUM_TILES` is right only once all the tiles have been dealt.
    const int numVowels = NUM_TILES - static_cast<int>(std::ranges::count_if(mTiles1D, isConsonant));
    Utils::logInfo(fmt::format("There are {} vowels on the board", numVowels));
    if (numVowels >= MIN_NUM_STARTING_VOWELS)
        return;

    Utils::logInfo(
        fmt::format("There are {} vowels on the board, but we need a minimum of {} so changing some tiles to vowels...",
                    numVowels, MIN_NUM_STARTING_VOWELS));
    // Only consonants are replaced, so no vowel is lost: with 1 vowel on the board, 2 consonants
    // change. If the stage bans all the vowels, the draw gives NONE and the tile stays as it is.
    for (LetterTile* tile : chooseAtRandom(MIN_NUM_STARTING_VOWELS - numVowels, isConsonant))
        if (const TileType vowel = drawAllowedLetter(isVowel); vowel != TileType::NONE)
            tile->setTileType(vowel);
}

double TileGrid::createNewTiles() {
    int numRefilled = 0;
    // Goes row by row, unlike the other walks, so that the staggered tiles appear from left to
    // right and then downwards.
    for (int row = 0; row < NUM_ROWS; ++row)
        for (int column = 0; column < NUM_COLUMNS; ++column)
            if (LetterTile* tile = tileAt(column, row); tile->hidden())
                growIn(*tile, numRefilled++ * REFILL_STAGGER_SECONDS);
    // Runs one stagger past the last landing. Three tiles start at 0, 0.04 and 0.08 seconds, the
    // last is in place at 0.18, and the result is 0.22.
    return numRefilled == 0 ? 0 : NEW_LETTERS_TWEEN_IN_DURATION_SECONDS + numRefilled * REFILL_STAGGER_SECONDS;
}

void TileGrid::growIn(LetterTile& tile, double delay) {
    const double halfSize = LayoutConstants::TILE_SIZE / 2.0;
    // A tween still running on this tile would go on changing the values that are set below.
    juggler().removeTweens(&tile);
    // Starting half a tile right and down at scale 0 and moving back to its own place makes the
    // tile swell from the middle of its cell rather than from a corner.
    tile.setPosition(tile.OriginalX + halfSize, tile.OriginalY + halfSize);
    tile.setScale(0);
    // Also keeps the next `createNewTiles` from dealing this tile again.
    tile.setHidden(false);
    // Stays off during the delay as well, until the tile has landed.
    tile.Clickable = false;
    mTileLayer->addChild(&tile);
    tile.createNewTile();

    juggler()
        .tween(tile, NEW_LETTERS_TWEEN_IN_DURATION_SECONDS)
        .delay(delay)
        .moveTo(tile.OriginalX, tile.OriginalY)
        .scale(LayoutConstants::DESKTOP_SCALE)
        .onComplete({&tile, [&tile] { tile.Clickable = true; }});
}

void TileGrid::updateEndOfTurn() {
    spreadTiles(TileBgType::PLAGUE);
    spreadTiles(TileBgType::DUPLICATOR);
    updateWhirlwindTiles();
    // Last, so that a spreader and all that it has infected wear off together.
    for (LetterTile* tile : mTiles1D)
        tile->decrementTurnCounter();
}

void TileGrid::spreadTiles(TileBgType bgType) {
    // The list is complete before anything spreads, so a tile infected now does not spread until a
    // later turn. A tile on its last turn, with a counter of 1, does not spread at all.
    const TileSpan spreaders =
        collect([=](const LetterTile* tile) { return tile->bgType() == bgType && tile->turnCounter() > 1; });
    if (spreaders.empty())
        return;

    const bool duplicates = bgType == TileBgType::DUPLICATOR;
    std::size_t numAffected = spreaders.size();
    for (const LetterTile* spreader : spreaders) {
        if (LetterTile* neighbor = getRandomNeighbor(*spreader)) {
            // The neighbour takes over the spreader's counter: at 3, both hold 3 when the counters
            // run down together. It is no longer plain, so a later spreader cannot pick it and it
            // is counted once.
            neighbor->setBgType(bgType, spreader->turnCounter(), true);
            if (duplicates)
                neighbor->setTileType(spreader->tileType(), true);
            ++numAffected;
        }
    }
    // Counts the spreaders and the tiles just infected, but not those of the same background on
    // their last turn. With 8 spreaders on 15 tiles, 7 must find a neighbour. A board that is
    // still full on a later turn counts again.
    if (numAffected == mTiles1D.size())
        Globals::PlayerData->modifyStat(
            duplicates ? GameStatType::NUM_TIMES_FULL_BOARD_DUPLICATOR : GameStatType::NUM_TIMES_FULL_BOARD_PLAGUE, 1);
    playCreationSound(bgType);
}

LetterTile* TileGrid::getRandomNeighbor(const LetterTile& tile) const {
    const int column = tile.column();
    const int row = tile.row();
    // Starts as nulls, so a tile with no plain neighbour yields null. Crystals count as plain and
    // can be overrun; neighbours beyond the edge come back null from `tileAt` and are skipped.
    std::array<LetterTile*, 4> plain{};
    int count = 0;
    for (LetterTile* neighbor :
         {tileAt(column - 1, row), tileAt(column + 1, row), tileAt(column, row - 1), tileAt(column, row + 1)})
        if (neighbor && neighbor->isPlainTile())
            plain[count++] = neighbor;
    return plain[Utils::randomIntFromRange(0, count)];
}

void TileGrid::updateWhirlwindTiles() {
    const TileSpan whirlwinds = collect([](const LetterTile* tile) { return tile->bgType() == TileBgType::WHIRLWIND; });
    // Each whirlwind draws for itself, and its current letter is excluded so that the change
    // shows.
    for (LetterTile* tile : whirlwinds)
        giveLetter({&tile, 1}, drawAllowedLetter([=](TileType letter) { return letter != tile->tileType(); }));
    if (!whirlwinds.empty())
        playCreationSound(TileBgType::WHIRLWIND);
}

void TileGrid::createRandomTilesOfBgType(TileBgType bgType, int count, int numTurns) {
    // Crystals and tiles that already have a special background are passed over, so fewer than
    // `count` may change.
    giveBgType(chooseAtRandom(count, isNormal), bgType, numTurns);
}

void TileGrid::createRowTilesOfBgType(TileBgType bgType, int row, int numTurns) {
    giveBgType(chooseRow(row), bgType, numTurns);
}

void TileGrid::createColumnTilesOfBgType(TileBgType bgType, int column, int numTurns) {
    giveBgType(chooseColumn(column), bgType, numTurns);
}

void TileGrid::createRandomTilesOfLetterType(TileType letter, int count) {
    giveLetter(chooseAtRandom(count, isNormal), letter);
}

void TileGrid::convertLetterTiles(TileType from, TileType to, int count) {
    // The letter has to match and the background has to be normal, so a crystal showing `from`
    // keeps its letter.
    giveLetter(
        chooseAtRandom(count, [=](const LetterTile* tile) { return isNormal(tile) && tile->tileType() == from; }), to);
}

void TileGrid::createRowTilesOfLetterType(TileType letter, int row) {
    giveLetter(chooseRow(row), letter);
}

void TileGrid::createColumnTilesOfLetterType(TileType letter, int column) {
    giveLetter(chooseColumn(column), letter);
}

void TileGrid::destroyCrystals(int count) {
    for (LetterTile* tile : chooseAtRandom(count, isCrystal))
        tile->setBgType(TileBgType::NORMAL);
}

void TileGrid::purifyTiles() {
    // Changing the tiles inside the loop is harmless, because the test has already been applied to
    // the whole board.
    for (LetterTile* tile : collect(isBad))
        tile->setBgType(TileBgType::NORMAL, 0, true);
}

int TileGrid::numCrystalsOnBoard() const {
    return static_cast<int>(std::ranges::count_if(mTiles1D, isCrystal));
}

int TileGrid::numBadTiles() const {
    return static_cast<int>(std::ranges::count_if(mTiles1D, isBad));
}

} // namespace runevale
