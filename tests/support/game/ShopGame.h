/*
 * Prepares a slot for shop scenarios and then finds the shop's tabs and items by names put
 * together from their numbers. The clicks let the shop settle, so they can follow one another
 * directly: first the shop, then a tab, then an item.
 */
#pragma once

#include "Constants.h"
#include "Localize.h"
#include "framework/PlayerDataManager.h"
#include "game/scenes/SceneMainMenu.h"
#include "game/ui/popups/PopupShop.h"
#include "game/ui/screens/mainMenu/shop/ShopType.h"
#include "tests/support/game/BattleGame.h"

namespace runevale {

/// A slot with every store and tier open, standing on the story map.
class ShopGame : public BattleGame {
public:
    explicit ShopGame(int gems, GameOptions options = {}) : BattleGame(std::move(options)) {
        constexpr int LAST_TIER = 4;
        // The slot is filled in before the map screen opens, so that screen starts out with the
        // stores open, the flags set and the gems in place.
        GameSave& slot = save();
        slot.UpgradesStoreLocked = slot.BookStoreLocked = slot.ConsumableStoreLocked = slot.SpecialStoreLocked = false;
        slot.UpgradesStoreMaxUpgradeTier = slot.BookStoreMaxBookTier = LAST_TIER;
        slot.ConsumableStoreMaxTier = slot.SpecialStoreMaxSpecialTier = LAST_TIER;
        slot.setFlag(FlagType::FAR_ENOUGH_TO_SHOW_PREMIUM_SHOP);
        slot.setFlag(FlagType::FIRST_COMIC_SHOWN);
        slot.Gems = gems;
        Globals::StoryDifficultyDefIdForMap = 1;
        showScreen(SceneMainMenu::PLAY_STORY_MAP);
        advance(1);
    }

    void openShop() { clickToken("button_store"); }
    // The number is the enumerator's value, so the tab with value 2 is looked up as "shop_tab_2".
    void openTab(ShopType type) { clickNamed("shop_tab_" + std::to_string(static_cast<int>(type))); }
    void select(int defId) { clickNamed("shop_item_" + std::to_string(defId)); }
};

} // namespace runevale
