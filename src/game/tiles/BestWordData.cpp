/*
 * Keeps the most damaging word played against an enemy and reports each such word, best or not, to
 * the active save.
 */
#include "game/tiles/BestWordData.h"

#include "Globals.h"
#include "framework/PlayerDataManager.h"
#include "game/defs/DefEnemy.h"
#include "game/location/ObstacleEnemy.h"
#include "game/tiles/LetterTile.h"
#include "game/tiles/WordDetails.h"

namespace runevale {

void BestWordData::wordPlayed(const WordDetails& wordDetails, std::span<LetterTile* const> selectedTiles) {
    const ObstacleEnemy* enemy = ObstacleEnemy::current();
    if (!enemy)
        return;

    const int damage = enemy->calculateActualDamageDoneToEnemy(wordDetails.TotalDamage);
    // Strictly greater: of two words doing 12 damage the first stays, and a word doing 0 never
    // becomes the best.
    if (damage > WordDamage) {
        Word = wordDetails.currentWord();
        WordDamage = damage;
        NumLetters = wordDetails.NumLetters;
        EnemyType = enemy->EnemyDef->Type;
        EnemyDefId = enemy->EnemyDef->DefId;
        // Fills from the front, so a five-tile word after a seven-tile one leaves old data in
        // places 5 and 6.
        for (std::size_t place = 0; const LetterTile* tile : selectedTiles)
            TileData.at(place++) = {tile->tileType(), tile->bgType(), tile->crystalType(), tile->turnCounter()};
    }
    Globals::PlayerData->ActiveGameSave->wordPlayed(wordDetails.currentWord(), wordDetails.NumLetters,
                                                    wordDetails.BaseDamageNoBonusesOrUpgrades, damage);
}

} // namespace runevale
