/*
 * Builds a shuffled pool of letters for one battle and deals it in order, shuffling again after
 * the last.
 */
#include "game/tiles/LetterTimelineManager.h"

#include "Globals.h"
#include "Utils.h"
#include "game/GameSettings.h"
#include "game/defs/DefStage.h"

#include <fmt/format.h>

namespace runevale {
namespace {

std::vector<TileType> fullBagWithout(const std::set<TileType>& banned) {
    std::vector<TileType> letters;
    // Ids start at 1, which leaves out NONE. A letter with a spawn count of 3 goes in three times,
    // so the counts act as exact shares of each round.
    for (int id = 1; id <= NUM_TILE_TYPES; ++id) {
        const auto letter = static_cast<TileType>(id);
        if (!banned.contains(letter))
            letters.insert(letters.end(), SPAWN_CHANCES[letterIndex(letter)], letter);
    }
    return letters;
}

} // namespace

LetterTimelineManager::LetterTimelineManager() {
    if (const DefStage* challenge = Globals::CurrentGameSettings->stageAtStar(StageStarType::CHALLENGE))
        mLetters = fullBagWithout(challenge->bannedLetterIndexes());
    // A ban on the whole alphabet would leave nothing to deal, so it counts as none.
    if (mLetters.empty())
        mLetters = fullBagWithout({});

    Utils::logInfo(fmt::format("LetterTimelineManager -> total of {} letters added to the pool", mLetters.size()));
    Utils::arrayShuffleFisherYates(mLetters);
}

TileType LetterTimelineManager::getNextLetter() {
    // Copied before any shuffle moves it. The index is always valid on entry: in a pool of 100,
    // the hundredth call returns place 99 and resets it to 0.
    const TileType letter = mLetters[mCurLetterIndex];
    if (++mCurLetterIndex == mLetters.size()) {
        Utils::arrayShuffleFisherYates(mLetters);
        mCurLetterIndex = 0;
    }
    return letter;
}

} // namespace runevale
