#pragma once

#include "Common.h"

namespace runevale {

class ProgressBarHorizontal;
struct DataBonusBook;

/// Puts the badge of a book's level into `badge`, which is hidden for a book that has gained none.
void showBookLevel(Image& badge, const DataBonusBook& book);
/// Sets `bar` to the experience toward the next level: full at the last, and hidden for a book that is not owned.
void showBookXp(ProgressBarHorizontal& bar, const DataBonusBook& book);
/// An untouchable picture for `showBookLevel`.
Ref<Image> addBookLevelBadge(Sprite& parent);

} // namespace runevale
