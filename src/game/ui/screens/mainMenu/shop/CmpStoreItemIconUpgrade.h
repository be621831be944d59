#pragma once

#include "game/ui/screens/mainMenu/shop/CmpStoreItemIconBase.h"

namespace runevale {

class DefUpgrade;

/// An upgrade's icon, with a bar of the purchases made.
class CmpStoreItemIconUpgrade : public CmpStoreItemIconBase {
public:
    explicit CmpStoreItemIconUpgrade(const DefUpgrade& def);

    void update() override;

private:
    const DefUpgrade& mDef;
    Ref<ProgressBarHorizontal> mPurchaseBar;
};

} // namespace runevale
