#pragma once

#include "game/ui/screens/mainMenu/shop/ShopDetailsPremiumBase.h"

namespace runevale {

/// A character's details, whose second button opens the character sheet.
class ShopDetailsCharacter : public ShopDetailsPremiumBase {
public:
    explicit ShopDetailsCharacter(EquippedCallback equippedCB)
        : ShopDetailsPremiumBase({}, std::move(equippedCB), "button_details", "checkbox_toggle_on") {}

protected:
    void onPreviewClickedCB() override;
};

} // namespace runevale
