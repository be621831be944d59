#pragma once

#include "game/ui/screens/mainMenu/shop/ShopType.h"
#include "game/ui/screens/mainMenu/shop/items/ShopItem.h"
#include "tools/autoplay/Hands.h"

namespace runevale {

/// One visit to the shop: buys what gives most for its price until it has to be saved for, and equips the best books.
class Shopper {
public:
    explicit Shopper(Hands& game) : mGame(game) {}

    /// From a screen with a store button, and back to it.
    void visit();

private:
    struct Offer {
        ShopType tab;
        Ref<ShopItem> item;
    };

    void browse();
    double usefulness(const Offer& offer) const;
    const Offer* mostWanted() const;
    void select(ShopType tab, int defId);
    void buy(const Offer& offer);
    /// The owned books that deserve the slots.
    std::vector<int> bestBooks() const;
    void equipBooks();

    Hands& mGame;
    std::vector<Offer> mOffers;
    ShopType mTab = ShopType::UPGRADES;
};

} // namespace runevale
