/*
 * Prices a bonus book and reads its value at a level, then puts that value into the book's texts.
 * The price joins three sources: the book's own columns, the shared DefBonusBookLevel record of
 * the wanted level and the experience saved in the active slot.
 */
#include "game/defs/DefBonusBook.h"

#include "Globals.h"
#include "Localize.h"
#include "Utils.h"
#include "engine/data/FieldTable.h"
#include "framework/DefDataManager.h"
#include "game/data/GameSave.h"

#include <cmath>

namespace runevale {

RECORD_FIELDS(DefBonusBook, DefId, CharacterStat1, Stat1Level0Value, Stat1Level1Value, Stat1Level2Value,
              Stat1Level3Value, Stat1Level4Value, Stat1Level5Value, UnlockCost, UnlockCostNoIap, DisplayOrder, BookTier)

int DefBonusBook::getCost(int level) const {
    if (level == 0)
        return UnlockCostNoIap;
    const DefBonusBookLevel& target = Globals::GameData->getBonusBookLevelDef(level);
    // The cast keeps the fraction that integer division would drop. With 50 of 200 experience
    // gathered, a price of 80 falls by a quarter to 60. The saved Xp is used whatever level is
    // passed.
    const double gathered = static_cast<double>(bookData().Xp) / target.RequiredXp;
    return toInt(Utils::lerp(0, target.upgradeCost(), 1 - gathered));
}

double DefBonusBook::getStat1Value(int level) const {
    return numberedColumn(
        "Stat1LevelValue", level, 0,
        {Stat1Level0Value, Stat1Level1Value, Stat1Level2Value, Stat1Level3Value, Stat1Level4Value, Stat1Level5Value});
}

DataBonusBook& DefBonusBook::bookData() const {
    return activeSave().BonusBookData.at(DefId);
}

std::string DefBonusBook::getName() const {
    return text("bonus_book_name_", DefId);
}

std::string DefBonusBook::getDescription(int level) const {
    // A negative value loses its sign here, so the sentence itself must say that the statistic
    // falls. The upgrade text keeps the sign.
    return fillPlaceholders(text("bonus_book_desc_", DefId), {{"[value1]", std::abs(getStat1Value(level))}});
}

std::string DefBonusBook::getUpgradeDescription(int currentLevel) const {
    // The current level must be below MAX_LEVEL: from level 5 this asks for column 6, and
    // numberedColumn() throws.
    return fillPlaceholders(text("bonus_book_upgrade_desc_", DefId), {{"[next]", getStat1Value(currentLevel + 1)}});
}

Texture* DefBonusBook::getIconTexture() const {
    return themeTexture("bonus_book_type_", DefId);
}

Texture* DefBonusBook::getBgTexture() const {
    return themeTexture("bonus_book_bg");
}

} // namespace runevale
