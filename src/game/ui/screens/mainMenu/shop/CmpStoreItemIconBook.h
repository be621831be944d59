#pragma once

#include "game/ui/screens/mainMenu/shop/CmpStoreItemIconBase.h"

namespace runevale {

class DefBonusBook;

/// A book's icon, with its level, its experience and a mark while it is equipped.
class CmpStoreItemIconBook : public CmpStoreItemIconBase {
public:
    explicit CmpStoreItemIconBook(const DefBonusBook& def);

    void update() override;

private:
    const DefBonusBook& mDef;
    Ref<Image> mLevelBadge;
    Ref<ProgressBarHorizontal> mXpBar;
    Ref<Image> mEquippedMark;
};

} // namespace runevale
