#pragma once

#include "Common.h"
#include "engine/core/Object.h"

#include <optional>
#include <string>

namespace runevale {

/// Something on offer, as the active slot stands at the moment of asking. Icons and details panels ask it, so that one
/// class of each serves every kind of record.
class ShopItem : public Object {
public:
    /// No record of the game data has this id.
    static constexpr int FREE_GEMS_ID = 0;

    virtual int defId() const = 0;
    virtual Texture* picture() const = 0;
    virtual std::string itemName() const = 0;
    virtual std::string description() const = 0;
    virtual bool isNew() const = 0;
    /// Nothing more can be bought.
    virtual bool isSoldOut() const = 0;
    /// What its icon shows in place of a price, if anything.
    virtual std::optional<std::string> statusText() const;
    /// Returns the gems spent. Only for an item that `canBuy`.
    virtual int purchase() = 0;

    bool isFreeGems() const { return defId() == FREE_GEMS_ID; }
    /// The price of the next purchase; 0 once sold out.
    int cost() const { return isSoldOut() ? 0 : nextPrice(); }
    bool canAfford() const;
    bool canBuy() const { return !isSoldOut() && canAfford(); }

protected:
    /// Never asked once sold out, when the game data has no price left.
    virtual int nextPrice() const = 0;
};

} // namespace runevale
