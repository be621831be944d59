#pragma once

#include "game/defs/DefBase.h"
#include "game/defs/DefEnemySkill.h"
#include "game/location/EnemyType.h"

namespace runevale {

class WordDetails;
struct DataEnemy;

/// One enemy: its strength and rewards, its skills, and the rule by which it takes more or less damage from a word.
class DefEnemy : public DefBase {
public:
    /// The modifier rule that changes nothing.
    static constexpr int NO_MODIFIER = 1;

    int DefId = 0;
    int MaxHp = 0;
    int MaxHpExpert = 0;
    int MaxHpPercentPerLevel = 0;
    int MaxHpPercentPerLevelExpert = 0;
    double AttackIntervalS = 0;
    double DamagePerSecond = 0;
    double TurnBasedDamage = 0;
    double TurnBasedDamageExpert = 0;
    int TurnBasedDamagePercentPerLevel = 0;
    int TurnBasedDamagePercentPerLevelExpert = 0;
    int BaseGems = 0;
    int MaxGemsPercentPerLevel = 0;
    int WeightedChance = 0;
    EnemyType Type = EnemyType::NORMAL;
    /// "HIT" or "BITE".
    std::string AttackAnimationType;
    int Difficulty = 0;
    int Strength = 0;
    double BaseBookXp = 0;
    int MaxBookXpPercentPerLevel = 0;
    int ModifierTypeDefId = 0;
    double ModifierValue1 = 0;
    double ModifierValue2 = 0;
    double ModifierValue3 = 0;
    int PlatinumModifierTypeDefId = 0;
    double PlatinumModifierValue1 = 0;
    double PlatinumModifierValue2 = 0;
    double PlatinumModifierValue3 = 0;
    /// In ascending skill id.
    std::vector<DefEnemySkill> SkillDefs;

    static const FieldTable<DefEnemy>& fields();

    // The values in force for the active slot's mode and the star being played.
    int maxHp() const;
    int damage() const;
    int gems() const;
    int bookXp() const;

    int getMaxHpForLevel(int level) const;
    int getDamageForLevel(int level) const;
    int getGemsForLevel(int level) const;
    int getBookXpForLevel(int level) const;

    std::string fullName() const;
    std::string description() const;
    /// The name at the platinum star, which does not spell the level out.
    std::string getFullNameWithLevel(int level) const;
    std::string idleAnimationName() const;
    std::vector<Ref<Texture>> getIdleTextures() const;
    DataEnemy& enemyData() const;

    /// Always true at the platinum star.
    bool hasModifier() const;
    int calculateActualDamage(int damage, const WordDetails& wordDetails) const;
    std::string modifierDesc() const;
    static std::string getModifierDesc(int modifierType, double value1, double value2, double value3);

private:
    std::string kindName(std::string_view caller) const;
};

} // namespace runevale
