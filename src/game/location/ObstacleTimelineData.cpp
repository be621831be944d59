/*
 * Parses a battle's text into timeline entries and enemy counts, and turns a kind back into its
 * letter, with one symbol table serving both directions.
 */
#include "game/location/ObstacleTimelineData.h"

#include "engine/data/Numbers.h"
#include "engine/data/Text.h"

#include <algorithm>
#include <iterator>

namespace runevale {

namespace {

struct Symbol {
    char letter;
    ObstacleType type;
    bool isEnemy;
};

constexpr Symbol SYMBOLS[] = {
    {'E', ObstacleType::ENEMY, true},
    {'b', ObstacleType::MINIBOSS, true},
    {'B', ObstacleType::BOSS, true},
    {'C', ObstacleType::CHALLENGE_ENEMY, true},
    {'$', ObstacleType::TREASURE_CHEST, false},
    {'M', ObstacleType::MERCHANT, false},
    {'G', ObstacleType::GEM_SACK, false},
};

constexpr std::string_view STRENGTH_MARKER = "S+";

} // namespace

ObstacleTimelineData::ObstacleTimelineData(std::string_view text) {
    int* const thresholds[] = {&EnemiesBeforeStrength2, &EnemiesBeforeStrength3, &EnemiesBeforeStrength4};
    std::size_t numMarkers = 0;
    for (const std::string& token : engine::split(engine::replaceAll(text, " ", ""), ",")) {
        // Stores the enemies counted so far in the next free threshold: "E, E4, S+, b2" sets
        // EnemiesBeforeStrength2 to 2. A fourth marker sets nothing. The marker adds no entry
        // below, as S is no symbol.
        if (token == STRENGTH_MARKER && numMarkers < std::size(thresholds))
            *thresholds[numMarkers++] = NumEnemies;

        // For an empty token, token[0] is '\0', which matches no symbol.
        const Symbol* symbol = std::ranges::find(SYMBOLS, token[0], &Symbol::letter);
        const bool hasId = token.size() > 1;
        // Only enemies may carry an id, so "$3" is dropped whole.
        if (symbol == std::end(SYMBOLS) || (hasId && !symbol->isEnemy))
            continue;
        Timeline.push_back(
            {symbol->type, hasId ? engine::textToInt(token.substr(1)) : ObstacleTimelineEntry::NO_DEF_ID});
        if (symbol->isEnemy)
            ++NumEnemies;
    }
}

char ObstacleTimelineData::letterOf(ObstacleType type) {
    const Symbol* symbol = std::ranges::find(SYMBOLS, type, &Symbol::type);
    return symbol == std::end(SYMBOLS) ? '\0' : symbol->letter;
}

} // namespace runevale
