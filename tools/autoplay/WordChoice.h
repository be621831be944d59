#pragma once

#include "Common.h"
#include "game/GameStatType.h"
#include "game/tiles/WordDetails.h"

#include <optional>

namespace runevale {

struct Persona;

/// Weighs the words of one turn as a player would: by the damage they do to this enemy, the harm their tiles do to
/// the hero, the challenge's allowance and the goals that they advance.
class WordChoice {
public:
    /// `tiles` are those that can be picked.
    WordChoice(const Persona& persona, std::vector<LetterTile*> tiles);

    /// The tiles of the best among the first words that are worth playing; none when swapping is better.
    std::vector<LetterTile*> best(const std::vector<std::string_view>& words);

private:
    std::vector<LetterTile*> tilesFor(std::string_view word) const;
    int appeal(const LetterTile& tile) const;
    /// These judge the word that `mDetails` holds.
    double worth(const std::vector<LetterTile*>& tiles) const;
    int gain(GameStatType stat, const std::vector<LetterTile*>& tiles) const;

    const Persona& mPersona;
    /// The most appealing first.
    std::vector<LetterTile*> mTiles;
    std::optional<GameStatType> mLimitedStat;
    std::vector<GameStatType> mGoals;
    WordDetails mDetails;
};

} // namespace runevale
