#pragma once

#include "Common.h"
#include "game/PlayerStats.h"

#include <map>
#include <string>

namespace runevale {

class DefCharacter;
class DefPremiumItem;

/// The hero as a battle sees him: hit points, the gems picked up so far, and the statistics that the slot's
/// character, upgrades, books and weapon add up to.
class Player : public PlayerStats {
public:
    double CurHp = 0;
    int MaxHp = 0;
    /// Collected in this battle and not yet banked.
    int Gems = 0;
    /// By merchant item id.
    std::map<int, int> NumMerchantItemsPurchased;
    /// In percent.
    double NextCrystalBonusSpawnChance = 0;

    static const FieldTable<Player>& fields();

    /// The game data must have been loaded.
    Player();
    /// A hero built afresh from the active slot, only to read statistics from.
    static Player fromActiveSlot();

    /// Rebuilds every statistic and restores the hit points. A null item stands for the equipped one.
    void initializeCharacter(bool suppressOutput = false, const DefPremiumItem* characterPremiumItemDef = nullptr,
                             const DefPremiumItem* equippedWeaponDef = nullptr);
    /// Starts from the character's own values.
    void applyUpgradeBonuses(bool suppressOutput = false);
    void applyBonusBooks(bool suppressOutput = false);
    /// Rolls whether the battle's first word is a critical hit.
    void inGameInit();

    void awardGems(double gems);
    void awardGemsFromMonsterKill(int gems);
    void spendGems(int amount);
    void giveConsumable(int consumableDefId);

    void giveFullHp();
    void takeDamage(double damage, bool showDamageAnimation = true, bool isCritical = false);
    /// The one way in which hit points change.
    void modifyCurHp(double amount, bool showDamageAnimation = true, bool isCritical = false);

    /// The chance that the next new tile is a crystal, as a fraction that may exceed 1.
    double spawnCrystalChance() const;
    double hpPercent() const { return CurHp / MaxHp * 100; }

    // What the statistics were built from, once `initializeCharacter` has run.
    const DefPremiumItem& characterPremiumItemDef() const { return *mCharacterPremiumItemDef; }
    const DefCharacter& characterDef() const { return *mCharacterDef; }
    const DefPremiumItem& equippedWeaponDef() const { return *mEquippedWeaponDef; }

private:
    void resetStats();
    void applyEquippedWeaponBonus(bool suppressOutput);
    void restoreStartingHp();
    /// Returns "name: old -> new", for the log.
    std::string addToStat(const std::string& name, double amount);
    void showHpChange(double amount, bool showDamageAnimation, bool isCritical) const;

    const DefPremiumItem* mCharacterPremiumItemDef = nullptr;
    const DefCharacter* mCharacterDef = nullptr;
    const DefPremiumItem* mEquippedWeaponDef = nullptr;
};

} // namespace runevale
