#pragma once

#include "game/ui/screens/mainMenu/shop/CmpStoreItemIconPremium.h"

namespace runevale {

/// A weapon's icon, which once unlocked has a bar of its levels.
class CmpStoreItemIconWeapon : public CmpStoreItemIconPremium {
public:
    explicit CmpStoreItemIconWeapon(const DefPremiumItem& def);

    void update() override;

private:
    Ref<ProgressBarHorizontal> mLevelBar;
};

} // namespace runevale
