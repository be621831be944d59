/*
 * Draws a shop tab's button and its two badges. The shop type is fixed at construction and picks
 * the picture; at a draw, badgesOf turns it into two answers from the player data, which show or
 * hide the label and the marker. Nothing is cached between draws, so a changed flag shows once the
 * button is drawn again.
 */
#include "game/ui/screens/mainMenu/shop/CmpShopTabButton.h"

#include "Globals.h"
#include "Localize.h"
#include "engine/data/Numbers.h"
#include "engine/display/Image.h"
#include "framework/PlayerDataManager.h"
#include "framework/ui/UiTheme.h"
#include "game/PremiumItemTypeName.h"
#include "game/ui/WindowParts.h"
#include "game/ui/widgets/CmpPlatedLabel.h"

namespace runevale {
namespace {

// How much of the marker lies inside the button's right edge, and how much above its top.
constexpr double MARKER_INSET = 0.75;
// On a button 100 wide, a marker of 20 by 20 lands at x 100 - 15 = 85 and y -6.
constexpr double MARKER_RISE = 0.3;

struct Badges {
    bool isNew = false;
    bool canAfford = false;
};

// Cases that give one value leave canAfford false, so those tabs never show the marker. A type
// without a case gets no badges.
Badges badgesOf(ShopType type) {
    const PlayerDataManager& player = *Globals::PlayerData;
    switch (type) {
    case ShopType::UPGRADES: return {player.isNewUpgrades(), player.canAffordUpgrades()};
    case ShopType::BOOKS: return {player.isNewBooks(), player.canAffordBooks()};
    case ShopType::POTIONS: return {player.isNewConsumableItems(), player.canAffordConsumable()};
    case ShopType::SPECIAL: return {player.isNewSpecialItems(), player.canAffordSpecial()};
    case ShopType::CHARACTER: return {player.isNewPremiumItems(PremiumItemTypeName::CHARACTER)};
    case ShopType::WEAPONS:
        return {player.isNewPremiumItems(PremiumItemTypeName::CHAR_WEAPON), player.canAffordPremiumItem()};
    case ShopType::TILESETS: return {player.isNewPremiumItems(PremiumItemTypeName::GAME_TILESET)};
    case ShopType::MUSIC: return {player.isNewPremiumItems(PremiumItemTypeName::MUSIC_TRACK)};
    }
    return {};
}

} // namespace

CmpShopTabButton::CmpShopTabButton(ShopType shopType) : mShopType(shopType) {
    // The enum's value is part of the asset name: value 3 loads shop_tab_icon_3. Renumbering
    // ShopType therefore changes the pictures too.
    const std::string number = std::to_string(static_cast<int>(shopType));
    setName("shop_tab_" + number);
    addThemePicture(*this, "shop_tab_icon_" + number);
    mNewLabel = add<CmpPlatedLabel>(Localize("new_flag"), "DescriptionSmallLabel", CmpPlatedLabel::BADGE_MARGINS);
    mNewLabel->setTextFormat(Globals::Theme->GreenBitmapSmallDescriptionFontFormat);
    mCanAffordMarker = addThemePicture(*this, "icon_can_afford");
}

void CmpShopTabButton::draw() {
    ToggleButton::draw();
    const Badges badges = badgesOf(mShopType);
    mNewLabel->setVisible(badges.isNew);
    // Keeps the label's lower edge on the button's lower edge.
    mNewLabel->setY(ownHeight() - mNewLabel->height());
    mCanAffordMarker->setVisible(badges.canAfford);
    mCanAffordMarker->setPosition(toInt(ownWidth() - MARKER_INSET * mCanAffordMarker->width()),
                                  toInt(-MARKER_RISE * mCanAffordMarker->height()));
}

} // namespace runevale
