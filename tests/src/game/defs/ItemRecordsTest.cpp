/*
 * Checks prices, descriptions and effects of the things a player can buy, find or be asked to do.
 * Tests edit the shared definitions in place, set the owned counts or hero statistics that a price
 * depends on, and then call cost(), description() or applyItem(). The localised texts are replaced
 * by bare markers, so that a result shows which markers were filled and with what. Many inputs
 * leave a fraction to pin down the rounding.
 */
#include "Constants.h"
#include "game/states/StateTreasureChestOpening.h"
#include "tests/src/GameDataFixture.h"

#include <set>

namespace runevale {
namespace {

using Items = GameDataFixture;

TEST_F(Items, AnUpgradeIsPricedByItsTierAndDescribesItsNextPurchase) {
    setText("character_upgrade_desc_debug_1", "+[value] of [total]");
    setText("character_upgrade_desc_1", "More");
    data().mCharacterDefs.at(1).BaseCrystalSpawnChancePercent = 2;
    DefUpgrade& upgrade = data().mUpgradeDefs.at(1);
    upgrade.CharacterStat = "StatBaseCrystalSpawnChance";
    upgrade.NumAvailable = 2;
    upgrade.PriceTier = 2;
    upgrade.PriceTierExpert = 4;
    upgrade.StatValue1 = 0.5;
    upgrade.StatValue2 = 0.25;

    // The argument counts purchases already made, so the fourth purchase is priced from row 4. The
    // tier picks the column, and expert mode switches to the expert tier.
    EXPECT_EQ(upgrade.cost(3), data().getUpgradeCostDef(4).CostTier2NoIap);
    // The total is the base of 2 plus the steps already bought: 2.00 at first, then 2 + 0.5 + 0.25
    // = 2.75. With both steps bought, the text goes on showing the last one, 0.25.
    EXPECT_EQ(upgrade.effectDescription(), "+0.5 of 2.00");
    upgrade.upgradeData().NumPurchased = 2;
    EXPECT_EQ(upgrade.effectDescription(), "+0.25 of 2.75");
    Constants::USE_DEBUG_ITEM_DESCRIPTIONS = false;
    EXPECT_EQ(upgrade.effectDescription(), "More");
    slot().ExpertMode = true;
    EXPECT_EQ(upgrade.cost(3), data().getUpgradeCostDef(4).CostTier4NoIap);
    EXPECT_THROW(upgrade.getStatValue(13), Error);
}

TEST_F(Items, ExperienceLowersTheBookLevelsPriceInAStraightLine) {
    DefBonusBook& book = data().mBonusBookDefs.at(1);
    DefBonusBookLevel& level = data().mBonusBookLevelDefs.at(2);
    // The price falls with the share of experience gathered and is cut to whole gems: 49 of 50
    // leaves 2.4 of 120, so 2, and 1 of 3 leaves 66. The case of 90 out of 100 is pinned at 9,
    // just under the 10 worked out on paper. A level that requires no experience is free.
    for (const auto& [xp, required, full, price] : {std::tuple(0, 50, 120, 120),
                                                    {25, 50, 120, 60},
                                                    {49, 50, 120, 2},
                                                    {1, 3, 100, 66},
                                                    {90, 100, 100, 9},
                                                    {1, 0, 100, 0}}) {
        level.RequiredXp = required;
        level.UpgradeCostNoIap = full;
        book.bookData().Xp = xp;
        EXPECT_EQ(book.getCost(2), price);
    }

    setText("bonus_book_desc_1", "[value1]");
    setText("bonus_book_upgrade_desc_1", "[next]");
    book.Stat1Level1Value = -3;
    // Joined, the two texts read "3" and "-3": the description drops the sign and the upgrade text
    // keeps it. Level 0 is described by the value of level 1, its next level.
    EXPECT_EQ(book.getDescription(1) + book.getUpgradeDescription(0), "3-3");
    EXPECT_THROW(book.getUpgradeDescription(5), Error);
}

TEST_F(Items, APotionHealsByTheSlotsBonusAndCostsNothingAtCapacity) {
    data().mCharacterDefs.at(1).BasePotionHealBonus = 5;
    const DefConsumable& potion = data().getConsumableDef(DefConsumable::HEALTH_POTION_ID);
    hero().initializeCharacter();
    // The hero's own bonus of 999 must be ignored, as the heal uses the 5 from the character
    // definition. The maximum of 1000 leaves room for the whole heal, and these values are set
    // after initializeCharacter() so that it cannot replace them.
    hero().StatPotionBonusHealAmount = 999;
    hero().MaxHp = 1000;
    hero().CurHp = 1;
    potion.applyItem();
    EXPECT_EQ(hero().CurHp, 1 + potion.EffectValue + 5);

    slot().ExpertMode = true;
    // One below capacity the potion still has its price; the next one fills the stock and the cost
    // drops to 0.
    potion.consumableData().NumOwned = potion.maxCapacity() - 1;
    EXPECT_EQ(potion.cost(), potion.CostExpert);
    hero().giveConsumable(potion.DefId);
    EXPECT_EQ(potion.cost(), 0);
}

TEST_F(Items, ALockedWeaponNamesTheCharacterThatBringsIt) {
    DefPremiumItem& weapon = data().mPremiumItemDefs.at(data().getPremiumItemDefWeaponByIdForType(2).DefId);
    setText("premium_item_unlock_condition_no_iap_" + std::to_string(weapon.DefId), "[char] [value]");
    weapon.BelongsToCharacterDefId = 2;
    weapon.GameStatRequiredValueNoIap = 8;
    weapon.premiumItemData().IsUnlocked = false;
    // While locked, only the character marker is filled; once unlocked, only the value marker is.
    EXPECT_EQ(weapon.unlockDescription(), data().getPremiumItemDefCharacterByIdForType(2).getName() + " [value]");
    weapon.premiumItemData().IsUnlocked = true;
    EXPECT_EQ(weapon.unlockDescription(), "[char] 8");
    // As with upgrades, the argument is the number already bought, so 2 gives the third price.
    EXPECT_EQ(weapon.cost(2), weapon.UpgradeCost3NoIap);
    EXPECT_THROW(weapon.cost(5), Error);
}

TEST_F(Items, TheMerchantRaisesRepeatPricesAndDiscountsAtLeastAGem) {
    DefMerchantItem& item = data().mMerchantItemDefs.at(1);
    // The base and the rise per purchase are each cut to whole gems first. 50.9 counts as 50 and
    // rises by 25 twice to 100, while 0.005 of 100 is cut to 0 and nine purchases add nothing. The
    // discount takes 6 gems from 50 at 10 percent and 1 gem from 5 at 1 percent.
    for (const auto& [base, multiplier, bought, discount, price] : {std::tuple(50.9, 0.5, 2, 0, 100),
                                                                    {100.0, 0.005, 9, 0, 100},
                                                                    {100.0, 0.01, 1, 0, 101},
                                                                    {50.0, 0.0, 0, 10, 44},
                                                                    {5.0, 0.0, 0, 1, 4}}) {
        item.BaseCost = base;
        item.RepeatPurchaseMultiplier = multiplier;
        hero().NumMerchantItemsPurchased[1] = bought;
        hero().StatMerchantDiscountPercent = discount;
        EXPECT_EQ(item.cost(), price);
    }

    // The item is sold out at full health. Otherwise it restores 25 percent of 130, and this heal
    // keeps its fraction: 10 + 32.5 = 42.5.
    item.StatValue = 25;
    hero().CurHp = hero().MaxHp = 130;
    EXPECT_TRUE(item.isSoldOut());
    hero().CurHp = 10;
    item.applyItem();
    EXPECT_EQ(hero().CurHp, 42.5);
}

TEST_F(Items, AChestOffersOneTreasureOfEachKindInItsRange) {
    data().mTreasureDefs.clear();
    for (const auto& [kind, rarity] : {std::pair(DefTreasure::GEMS, 2),
                                       {DefTreasure::GEMS, 3},
                                       {DefTreasure::SHIELD, 3},
                                       {DefTreasure::HP_PERCENT, 1},
                                       {DefTreasure::DAMAGE_INCREASE, 4},
                                       {DefTreasure::CONSUMABLE_HP_POTION, 2}}) {
        const int id = static_cast<int>(data().mTreasureDefs.size()) + 1;
        data().mTreasureDefs[id] = {{}, id, kind, 1, 1, rarity, 50};
    }
    // Two treasures with a rarity from 2 to 3, which rules out ids 4 and 5. Potions need a special
    // that is not yet bought, so each offer pairs the shield, id 3, with one of the two gem
    // treasures, in either order.
    DefTreasureChest chest{{}, 1, 2, 2, 3};
    std::set<std::pair<int, int>> offers;
    // The draw is random; a hundred rounds make it very unlikely that one of the four possible
    // pairs is missed.
    for (int i = 0; i < 100; ++i) {
        const DefList<DefTreasure> treasures = chest.getTreasures();
        offers.emplace(treasures.at(0)->DefId, treasures.at(1)->DefId);
    }
    EXPECT_EQ(offers, (std::set<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 1}, {3, 2}}));

    chest.NumTreasures = 3;
    constexpr int POTIONS_IN_CHESTS = 3;
    slot().SpecialData.at(POTIONS_IN_CHESTS).IsPurchased = true;
    EXPECT_EQ(chest.getTreasures().size(), 3u);
    // A full potion stock removes that kind again, leaving gems and shield for three places.
    slot().ConsumableData.at(DefConsumable::HEALTH_POTION_ID).NumOwned = 99;
    EXPECT_THAT([&] { chest.getTreasures(); }, failsWith("tried to select 3 treasures, but only 2"));
}

TEST_F(Items, ATreasureGivesWhatItsDescriptionPromised) {
    setText("treasure_desc_turnbased_1", "[value]/[turns]");
    for (auto& [id, enemy] : data().mEnemyDefs)
        enemy.BaseGems = id == 1 ? 37 * 5 : 0;
    data().finalInit();
    settings().setEndlessMode(false);
    hero().initializeCharacter();
    // Fixing the random number makes the description and the effect agree. Halfway between 2 and 4
    // is 3, and 3 x 37 = 111 is rounded down to 110.
    StateTreasureChestOpening::TREASURE_RANDOM_NUMBER = 0.5;

    const DefTreasure gems{{}, 1, DefTreasure::GEMS, 2, 4};
    EXPECT_EQ(gems.description(), "110/[turns]");
    gems.applyItem();
    EXPECT_EQ(hero().Gems, 110);
    EXPECT_EQ(settings().GemsEarnedFromTreasure, 110);

    hero().MaxHp = 130;
    hero().CurHp = 1;
    // Unlike the merchant's heal, this one is cut to whole points: 25 percent of 130 is 32.5 and
    // gives 32.
    DefTreasure{{}, 1, DefTreasure::HP_PERCENT, 25}.applyItem();
    EXPECT_EQ(hero().CurHp, 1 + 32);
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ((DefTreasure{{}, 1, DefTreasure::SHIELD, 2}.description()), "0/3");
}

TEST_F(Items, GoalsFillEachMarkerOnceAndSkippingCostsTwoAndAHalfRewards) {
    setText("quest_type_desc_5", "[value] [value] [progress] [remaining]");
    setText("quest_type_desc_single_5", "One");
    // Only the first [value] is replaced, and the remainder is not held at zero: 100 - 250 = -150.
    // A goal of exactly 1 uses the singular text instead.
    EXPECT_EQ(DefQuest::describeGoal(GameStatType::WORDS_PLAYED, 100, 250), "100 [value] 250 -150");
    EXPECT_EQ(DefQuest::describeGoal(GameStatType::WORDS_PLAYED, 1, 0), "One");

    DefQuest quest;
    quest.RewardGems = 25;
    // 25 x 2.5 = 62.5, cut to 62.
    EXPECT_EQ(quest.skipQuestCost(), 62);
    quest.ReferenceGameStatName = "WORDS_PLAID";
    EXPECT_THAT([&] { quest.setGameStat(); }, failsWith("WORDS_PLAID but that is not a valid game stat name"));
    EXPECT_THAT([] { DefQuest::getIconTextureStatic(GameStatType::ACHIEVEMENT_POINTS); },
                failsWith("there is no icon"));
}

} // namespace
} // namespace runevale
