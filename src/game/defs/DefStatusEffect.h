#pragma once

#include "game/StatusEffectType.h"
#include "game/defs/DefBase.h"

namespace runevale {

/// A timed effect on the hero. While it lasts, it holds one of the hero's flags at 1.
class DefStatusEffect : public DefBase {
public:
    /// As `PlayerStatType`: the effect has no flag.
    static constexpr const char* NO_STAT = "NONE";

    int DefId = 0;
    // The names of two fields of Player.
    std::string PlayerStatType;
    std::string DurationPlayerStatType;
    /// The effect's strength in percent.
    int BaseValue = 0;

    static const FieldTable<DefStatusEffect>& fields();

    StatusEffectType type() const { return static_cast<StatusEffectType>(DefId); }
    /// Called again whenever the effect is renewed.
    void apply() const;
    void expire() const;
    /// In seconds, for real-time play.
    int duration() const;
    int value() const;

    std::string name() const;
    std::string description() const;
    Texture* getTexture() const;

private:
    void setHeroFlag(int flag) const;
};

} // namespace runevale
