#pragma once

#include "game/defs/DefBase.h"

namespace runevale {

/// A spell that the hero can cast in battle.
class DefSpell : public DefBase {
public:
    static constexpr int SWAP_SPELL_ID = 1;

    int DefId = 0;
    /// Matters only in real time.
    double CooldownS = 0;

    static const FieldTable<DefSpell>& fields();

    /// Less the hero's reduction, which may take it below 0.
    double actualCooldownS() const;
    std::string description() const;
    void useSpell() const;
};

} // namespace runevale
