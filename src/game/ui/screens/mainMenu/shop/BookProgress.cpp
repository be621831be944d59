/*
 * Turns a bonus book's saved level and experience into a badge picture and a progress bar, writing
 * into controls that the caller owns.
 */
#include "game/ui/screens/mainMenu/shop/BookProgress.h"

#include "Constants.h"
#include "Globals.h"
#include "engine/display/Image.h"
#include "framework/DefDataManager.h"
#include "game/data/DataBonusBook.h"
#include "game/ui/WindowParts.h"
#include "game/ui/progressBars/ProgressBarHorizontal.h"

#include <algorithm>

namespace runevale {
namespace {

constexpr int FULL_BAR = 100;

// Clamped because level 0 has no picture of its own: `showBookLevel` hides the badge then but
// still sets a texture.
Texture* badgeTexture(int level) {
    return themePicture("book_level_indicator_" +
                        std::to_string(std::clamp(level, 1, Constants::MAX_BONUS_BOOK_LEVEL)));
}

} // namespace

void showBookLevel(Image& badge, const DataBonusBook& book) {
    badge.setVisible(book.Level > 0);
    badge.setTexture(badgeTexture(book.Level));
}

void showBookXp(ProgressBarHorizontal& bar, const DataBonusBook& book) {
    bar.setVisible(book.owned());
    // Tested first, since the other branch looks up the level after the current one: a level 2
    // book is measured against level 3.
    if (book.soldOut())
        bar.reset(FULL_BAR, FULL_BAR, false);
    else if (book.owned())
        bar.reset(book.Xp, Globals::GameData->getBonusBookLevelDef(book.Level + 1).RequiredXp, false);
}

Ref<Image> addBookLevelBadge(Sprite& parent) {
    return addDecoration(parent, badgeTexture(1));
}

} // namespace runevale
