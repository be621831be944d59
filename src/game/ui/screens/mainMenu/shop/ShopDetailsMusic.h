#pragma once

#include "game/ui/screens/mainMenu/shop/ShopDetailsPremiumBase.h"

namespace runevale {

/// A music track's details. Its preview is a word from the hero; no sound plays.
class ShopDetailsMusic : public ShopDetailsPremiumBase {
public:
    explicit ShopDetailsMusic(EquippedCallback equippedCB)
        : ShopDetailsPremiumBase({}, std::move(equippedCB), "button_preview", "click_letter_valid_word") {}

protected:
    void onPreviewClickedCB() override;
};

} // namespace runevale
