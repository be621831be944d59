/*
 * Puts a save slot through purchases, unlocks, quest skips and word lists, then checks the
 * balances, flags and statistics left behind. Tests set slot().Gems directly, call a purchase that
 * returns the gems paid or throws Error, and read totals back through stat(). Where a test changes
 * definitions or localised text, it calls restartWithNewData() before using the slot again.
 */
#include "engine/data/Error.h"
#include "game/GameModeType.h"
#include "tests/src/ProfileFixture.h"

namespace runevale {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using SaveSlot = ProfileFixture;

TEST_F(SaveSlot, UpgradesCostTheirPriceAndRefuseWhatCannotBeBought) {
    const DefUpgrade& upgrade = data().getUpgradeDef(1);
    slot().Gems = 99;
    EXPECT_FALSE(profile().canAffordUpgrades());
    EXPECT_THROW(slot().purchaseUpgrade(upgrade), Error);

    slot().Gems = 300;
    EXPECT_EQ(slot().purchaseUpgrade(upgrade), 100);
    EXPECT_TRUE(profile().canAffordUpgrades());
    EXPECT_EQ(slot().purchaseUpgrade(upgrade), 200);

    // Two purchases have been made, and a third throws even with 1000 gems. The failed calls must
    // touch neither the balance nor GEMS_SPENT, which stays at 100 + 200.
    slot().Gems = 1000;
    EXPECT_THROW(slot().purchaseUpgrade(upgrade), Error);
    EXPECT_EQ(slot().Gems, 1000);
    EXPECT_EQ(stat(GameStatType::GEMS_SPENT), 300);
}

TEST_F(SaveSlot, ATierOpensOnlyItsOwnItemsAndBadgesWaitForTheStore) {
    EXPECT_FALSE(profile().isNewShopItems());
    slot().UpgradesStoreLocked = false;
    EXPECT_TRUE(profile().isNewShopItems());
    // Setting the flag without naming a tier leaves no upgrade new here. Naming tier 2 both
    // unlocks and marks upgrade 2, and leaves upgrade 1 unmarked.
    profile().setNewFlagUpgrades(false, 2);
    profile().setNewFlagUpgrades(true);
    EXPECT_FALSE(profile().isNewUpgrades());

    profile().setNewFlagUpgrades(true, 2);

    EXPECT_FALSE(slot().UpgradeData.at(1).IsNew);
    EXPECT_TRUE(slot().UpgradeData.at(2).IsNew && slot().UpgradeData.at(2).IsUnlocked);
}

TEST_F(SaveSlot, AHeroUnlocksByItsRuleAndBringsItsWeapon) {
    const auto unlocked = [](int id) { return slot().PremiumItemData.at(id).IsUnlocked; };
    profile().checkPremiumStoreItemUnlocks();
    EXPECT_FALSE(unlocked(FREE_TILES));
    profile().setPremiumStorePurchased();
    EXPECT_TRUE(unlocked(FREE_TILES));

    // 300 gems pay for exactly two purchases, 100 and then 200. The second hero needs both, so
    // nothing may unlock after the first.
    slot().Gems = 300;
    slot().purchaseUpgrade(data().getUpgradeDef(1));
    EXPECT_FALSE(unlocked(SECOND_HERO) || unlocked(SECOND_HEROS_WEAPON));
    slot().purchaseUpgrade(data().getUpgradeDef(1));
    EXPECT_TRUE(unlocked(SECOND_HERO) && unlocked(SECOND_HEROS_WEAPON));

    // EquippedCharacterWeapon is not a key into PremiumItemData: it becomes 2 while entry 2 stays
    // unequipped and entry 1 stays equipped.
    slot().equipPremiumItem(data().getPremiumItemDef(SECOND_HEROS_WEAPON));
    EXPECT_EQ(slot().EquippedPremiumItems.EquippedCharacterWeapon, 2);
    EXPECT_FALSE(slot().PremiumItemData.at(2).IsEquipped);
    EXPECT_TRUE(slot().PremiumItemData.at(1).IsEquipped);
}

TEST_F(SaveSlot, EveryEquippedBookGetsAllTheExperience) {
    DataBonusBook& young = slot().BonusBookData.at(1);
    DataBonusBook& old = slot().BonusBookData.at(2);
    young.Level = 1;
    young.Xp = 30;
    old.Level = 4;
    old.Xp = 10;
    slot().equipBonusBookInSlot(1, 0);
    // -1 means that no slot is free, so a slot has to be unlocked before the index can be passed
    // on to equip the second book.
    EXPECT_EQ(slot().firstEmptyBonusBookSlotIndex(), -1);
    slot().unlockBonusBookSlot();
    slot().equipBonusBookInSlot(2, slot().firstEmptyBonusBookSlotIndex());

    // Both books get the whole award instead of a share. The fractions add no point to the
    // statistic: 0.4 + 99.3 counts as 99. The young book climbs two levels and keeps 20 towards
    // the next, while the old one reaches level 5 and holds no experience there.
    profile().awardBookXp(0.4);
    profile().awardBookXp(99.3);

    EXPECT_EQ(stat(GameStatType::BOOK_XP_EARNED), 99);
    EXPECT_EQ(std::pair(young.Level, young.Xp), std::pair(3, 20));
    EXPECT_EQ(std::pair(old.Level, old.Xp), std::pair(5, 0));

    // Buying a level discards the experience gathered towards it, so 20 becomes 0. Unequipping
    // returns the index of the slot that was freed.
    slot().Gems = 200;
    EXPECT_EQ(slot().purchaseBonusBook(young.bonusBookDef()), 200);
    EXPECT_EQ(std::pair(young.Level, young.Xp), std::pair(4, 0));
    EXPECT_EQ(slot().unequipBonusBook(1), 0);
    EXPECT_THAT(profile().equippedBooks(), ElementsAre(&old));
}

TEST_F(SaveSlot, ASkippedQuestPaysNothingAndMakesRoomForTheNext) {
    slot().Gems = 124;
    // Position 1 is skipped twice, and 124 gems cover exactly two skips at 62. The first skip
    // brings a new quest into that position; the second finds none left and leaves null, so the
    // neighbours keep their indexes until the nulls are spliced out.
    for (int skips = 0; skips < 2; ++skips) {
        EXPECT_EQ(slot().purchaseQuestCompletion(story().ActiveQuests[1], true), 62);
        profile().updateQuestAfterPurchase(1, GameModeType::STORY, 1);
    }

    const QuestTable& quests = story().QuestData;
    EXPECT_THAT(story().ActiveQuests, ElementsAre(quests.at(1), nullptr, quests.at(3)));
    EXPECT_EQ(slot().Gems, 0);
    EXPECT_EQ(profile().numQuestsCompletedForDifficulty(1), 2);
    profile().spliceOutNullActiveQuestsAllModes();
    EXPECT_EQ(story().ActiveQuests.size(), 2);
}

TEST_F(SaveSlot, KeepsTheTenBestWordsOnceEach) {
    DataBestWord best;
    // C to L fill all ten places at 40 damage, which makes each later word compete for a place.
    for (char letter = 'C'; letter < 'M'; ++letter)
        best.addWord({letter}, 1, 40);

    // A is too weak at 39. Z ties at 40 but sorts after L, so it is dropped, while B ties and
    // pushes L out. K moves to the front with 70, and its later 45 neither lowers that nor adds a
    // second entry.
    best.addWord("A", 1, 39);
    best.addWord("Z", 1, 40);
    best.addWord("B", 1, 40);
    best.addWord("K", 1, 70);
    best.addWord("K", 1, 45);

    std::string order;
    for (const DataWord& word : best.Words)
        order += word.Word;
    EXPECT_EQ(order, "KBCDEFGHIJ");
    EXPECT_EQ(best.Words[0].Damage, 70);
}

TEST_F(SaveSlot, HandsOutEveryTipOncePerPassEvenFromABrokenOrder) {
    Globals::LocData.insert({{"loading_tips_1", "a"}, {"loading_tips_2", "b"}, {"loading_tips_3", "c"}});
    restartWithNewData();
    DataLoadingTips& tips = slot().LoadingTipsData;
    // With three tips, 9 and -1 point at nothing. The order has to be repaired before the first
    // pass and renewed for the second.
    tips.Indices = {9, -1, 2};

    for (int pass = 0; pass < 2; ++pass)
        EXPECT_THAT((std::vector{tips.getNextTip(), tips.getNextTip(), tips.getNextTip()}),
                    UnorderedElementsAre("a", "b", "c"));
}

TEST_F(SaveSlot, WhatIsBoughtOnceIsRefusedWhenTooDearOrOwned) {
    data().mSpecialDefs[1].DefId = 1;
    data().mSpecialDefs[1].CostNoIap = 70;
    DefPremiumItem& weapon = data().mPremiumItemDefs.at(SECOND_HEROS_WEAPON);
    weapon.MaxLevel = 1;
    weapon.UpgradeCost1NoIap = 300;
    restartWithNewData();

    const std::pair<int, std::function<int()>> offers[] = {
        {70, [] { return slot().purchaseSpecial(data().getSpecialDef(1)); }},
        {300, [] { return slot().purchasePremiumItemUpgrade(data().getPremiumItemDef(SECOND_HEROS_WEAPON)); }},
        {10000, [] { return slot().purchaseEndlessMode(); }},
        {10000, [] { return slot().purchaseArenaMode(); }},
    };
    // One gem short must fail. Starting from twice the price leaves enough for a second purchase,
    // so the last refusal can only be due to ownership.
    for (const auto& [price, buy] : offers) {
        slot().Gems = price - 1;
        EXPECT_THROW(buy(), Error);
        slot().Gems = 2 * price;
        EXPECT_EQ(buy(), price);
        EXPECT_THROW(buy(), Error);
        EXPECT_EQ(slot().Gems, price);
    }
    EXPECT_EQ(slot().purchasePremiumItemUpgrade(data().getPremiumItemDef(FREE_TILES)), 0);

    // 70 + 300 + 10000 + 10000 = 20370; the refused attempts and the free upgrade add nothing.
    EXPECT_EQ(stat(GameStatType::GEMS_SPENT), 20370);
    EXPECT_EQ(stat(GameStatType::WEAPON_UPGRADES_PURCHASED), 1);
    EXPECT_TRUE(profile().showPlayerDamageOnEnemyHealthBar());
    EXPECT_TRUE(profile().endlessModeUnlocked() && profile().arenaModeUnlocked());
}

} // namespace
} // namespace runevale
