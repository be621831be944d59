#pragma once

#include "Common.h"
#include "engine/display/Sprite.h"
#include "game/StatusEffectType.h"

#include <map>
#include <vector>

namespace runevale {

class CmpStatusEffectIcon;

/// The column of icons of the hero's active status effects, which also times them.
class StatusEffectManager : public Sprite {
public:
    StatusEffectManager();

    /// Switches the effect on, or renews it.
    void addStatusEffect(int statusEffectDefId, int numTurns);
    void addStatusEffect(StatusEffectType type, int numTurns) { addStatusEffect(static_cast<int>(type), numTurns); }
    /// Uses up one turn of that effect.
    void updateTurnBased(int statusEffectDefId);
    void updateTurnBased(StatusEffectType type) { updateTurnBased(static_cast<int>(type)); }
    void updateRealTime(double elapsed);
    void pause(bool paused);

    bool paused() const { return mPaused; }
    /// In display order.
    const std::vector<Ref<CmpStatusEffectIcon>>& activeStatusIcons() const { return mActiveStatusIcons; }
    double iconWidth() const { return mIconWidth; }

protected:
    void onDispose() override;

private:
    template <class Step>
    void advanceEffects(Step step);
    void stackIcons();

    std::map<int, Ref<CmpStatusEffectIcon>> mPool;
    std::vector<Ref<CmpStatusEffectIcon>> mActiveStatusIcons;
    double mIconWidth;
    bool mPaused = false;
};

} // namespace runevale
