/*
 * Checks how the hero's starting values are put together from the character, upgrades, books and
 * weapon, and how hit points move afterwards. The fixture fixes the base values and silences the
 * weapon, so that the expected sums depend only on the bonuses a test adds.
 */
#include "tests/src/GameDataFixture.h"

namespace runevale {
namespace {

class Hero : public GameDataFixture {
protected:
    Hero() {
        data().mCharacterDefs.at(1).BaseHp = 100;
        data().mCharacterDefs.at(1).BaseArmor = 5;
        weapon.CharacterStat = DefBase::NO_TEXT;
    }

    void buyUpgrade(const std::string& stat, double amount) {
        DefUpgrade& upgrade = data().mUpgradeDefs.at(1);
        upgrade.CharacterStat = stat;
        upgrade.StatValue1 = amount;
        upgrade.upgradeData().NumPurchased = 1;
    }

    DefPremiumItem& weapon = data().mPremiumItemDefs.at(
        data().getPremiumItemDefWeaponByIdForType(slot().EquippedPremiumItems.EquippedCharacterWeapon).DefId);
};

TEST_F(Hero, StartingHitPointsGainTheirRemainderByFive) {
    // A total that is no multiple of 5 gains its own remainder: 112 leaves 2 and becomes 114, 113
    // leaves 3 and becomes 116, 115 stays. A bonus of -20 does not go below the base of 100.
    for (const auto& [bonus, maxHp] : {std::pair(12, 114), {13, 116}, {15, 115}, {-20, 100}}) {
        buyUpgrade("StatMaxHpBonus", bonus);
        hero().initializeCharacter();
        EXPECT_EQ(hero().MaxHp, maxHp);
        EXPECT_EQ(hero().CurHp, maxHp);
    }
}

TEST_F(Hero, AnIntegerStatisticDropsTheFractionOfEachBonus) {
    buyUpgrade("StatReduceDamageFromEnemy", 2.5);
    DefBonusBook& book = data().mBonusBookDefs.at(1);
    book.CharacterStat1 = weapon.CharacterStat = "StatReduceDamageFromEnemy";
    book.Stat1Level2Value = weapon.CharacterStatValue0 = 1.5;
    book.bookData().Level = 2;
    slot().EquippedBonusBooks.at(0) = 1;
    // Leftovers of an earlier battle, which initializing must clear.
    hero().Gems = hero().StatStatusEffectShieldActive = hero().NumMerchantItemsPurchased[2] = 1;

    hero().initializeCharacter();
    // 2.5, 1.5 and 1.5 are cut to 2, 1 and 1 before adding. Adding first would give 10 instead of
    // 9.
    EXPECT_EQ(hero().StatReduceDamageFromEnemy, 5 + 2 + 1 + 1);
    EXPECT_EQ(hero().Gems + hero().StatStatusEffectShieldActive + hero().NumMerchantItemsPurchased[2], 0);

    hero().initializeCharacter(true, &data().getPremiumItemDefCharacterByIdForType(2));
    EXPECT_EQ(hero().StatReduceDamageFromEnemy, data().getCharacterDef(2).BaseArmor + 4);

    buyUpgrade("StatCharm", 1);
    EXPECT_THAT([] { hero().initializeCharacter(); }, failsWith("StatCharm"));
}

TEST_F(Hero, HitPointsStayInBoundsThoughAHealCountsInFull) {
    hero().initializeCharacter();
    hero().modifyCurHp(10.9);
    EXPECT_EQ(hero().CurHp, 100);
    // Hit points were already full, yet the heal is recorded as 10, with its fraction dropped.
    EXPECT_EQ(slot().StatsData.readValue(GameStatType::HP_HEALED), 10);
    hero().takeDamage(7.9);
    EXPECT_EQ(hero().CurHp, 93);
    hero().modifyCurHp(-1000);
    EXPECT_EQ(hero().CurHp, 0);
}

} // namespace
} // namespace runevale
