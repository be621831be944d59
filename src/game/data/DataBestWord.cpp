/*
 * Keeps the ranking of the most damaging words, one entry per word with its highest damage.
 */
#include "game/data/DataBestWord.h"

#include "Utils.h"

#include <algorithm>
#include <fmt/format.h>

namespace runevale {

// A full list turns away a word weaker than its last entry, which is the weakest only because the
// list is kept ranked.
void DataBestWord::addWord(const std::string& word, int numLetters, int damage) {
    if (Words.size() >= MAX_NUM_WORDS && damage < Words.back().Damage)
        return;

    const auto known = std::ranges::find(Words, word, &DataWord::Word);
    if (known == Words.end()) {
        Utils::logInfo(fmt::format("DataBestWord.addWord adding word {} that does {} damage", word, damage));
        Words.emplace_back().init(word, numLetters, damage);
    } else if (damage > known->Damage) {
        Utils::logInfo(
            fmt::format("DataBestWord.addWord updating damage for [{}], was {} but is now updated to {} damage", word,
                        known->Damage, damage));
        known->Damage = damage;
    }
    // Ranks after an update too, since a raised damage can move a word up.
    rankWords(Words, &DataWord::Damage, MAX_NUM_WORDS);
}

} // namespace runevale
