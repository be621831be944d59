#pragma once

#include "Common.h"

namespace runevale {

/// What the pause popup and the help overlay do to the battle beneath them: it holds the status effects from its
/// construction, and lets the battle go on when told to.
class BattleHold {
public:
    BattleHold();

    /// Effects that an encounter had already stopped stay stopped. `holder` names the caller in the log.
    void resumeBattle(const char* holder) const;

private:
    bool mStatusEffectMgrWasPaused;
};

} // namespace runevale
