#pragma once

#include "game/ui/screens/mainMenu/shop/ShopDetailsPremiumBase.h"

namespace runevale {

/// A tile set's details, whose second button shows some of its tiles.
class ShopDetailsTileset : public ShopDetailsPremiumBase {
public:
    explicit ShopDetailsTileset(EquippedCallback equippedCB)
        : ShopDetailsPremiumBase({}, std::move(equippedCB), "button_preview", "click_letter_valid_word") {}

protected:
    void onPreviewClickedCB() override;
};

} // namespace runevale
