#pragma once

#include "tools/autoplay/Hands.h"
#include "tools/autoplay/Persona.h"
#include "tools/autoplay/Vocabulary.h"

#include <random>

namespace runevale {

class LetterTile;

struct BattleReport {
    int words = 0;
    int letters = 0;
    int potions = 0;
    double seconds = 0;
    double healthPercent = 0;
};

/// Plays battles: words, potions, chests and merchants.
class Fighter {
public:
    /// In a hurry he takes no time to think unless a clock is running, which changes no outcome.
    Fighter(Hands& game, const Persona& persona, std::uint64_t seed, bool hurry);

    /// From a loaded battle to its results.
    BattleReport fight();

private:
    bool mustSpell() const;
    bool mustGuess() const;
    bool mustTrade() const;
    void think();
    void takeTurn();
    bool shouldSwapForQuest() const;
    bool drinkIfNeeded();
    std::vector<LetterTile*> chooseTiles();
    void guess();
    void trade();

    Hands& mGame;
    const Persona& mPersona;
    Vocabulary mVocabulary;
    std::mt19937_64 mRandom;
    bool mHurry;
    BattleReport mReport;
    std::string mTriedLetters;
    bool mHasTraded = false;
};

} // namespace runevale
