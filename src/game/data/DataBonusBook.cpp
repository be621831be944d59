/*
 * Starts a bonus book's record and compares its level with its definition's highest. A book that
 * starts unlocked is also new, yet its Level stays NOT_OWNED.
 */
#include "game/data/DataBonusBook.h"

#include "Globals.h"
#include "framework/DefDataManager.h"

namespace runevale {

void DataBonusBook::init(int bonusBookDefId, bool isUnlocked, bool isEquipped) {
    *this = {.BonusBookDefId = bonusBookDefId, .IsUnlocked = isUnlocked, .IsNew = isUnlocked, .IsEquipped = isEquipped};
}

const DefBonusBook& DataBonusBook::bonusBookDef() const {
    return Globals::GameData->getBonusBookDef(BonusBookDefId);
}

bool DataBonusBook::soldOut() const {
    return Level >= bonusBookDef().maxLevel();
}

} // namespace runevale
