#pragma once

#include "Common.h"
#include "engine/display/Sprite.h"

namespace runevale {

class DefStatusEffect;

/// One status effect of the hero, with the turns or the time that it has left.
class CmpStatusEffectIcon : public Sprite {
public:
    static constexpr int MAX_TURNS = 9;
    static constexpr double ALPHA_TWEEN_DURATION_SECONDS = 3;

    explicit CmpStatusEffectIcon(const DefStatusEffect& statusEffectDef);

    /// Applies the effect. Turns add up, while the time starts afresh.
    void reset(int numTurns);
    // Both return whether the effect has just expired.
    bool updateTurnBased(int statusEffectDefId);
    bool updateRealTime(double elapsed);
    void pause(bool paused);

    const DefStatusEffect& statusEffectDef() const { return mStatusEffectDef; }
    bool active() const { return mActive; }
    /// The turns left.
    int currentValue() const { return mCurrentValue; }
    int timeRemainingS() const;

private:
    void setCurrentValue(int turns);
    void stopFade();
    void expire();

    const DefStatusEffect& mStatusEffectDef;
    /// Null in real time.
    Ref<Image> mDigit;
    Ref<Tween> mFadeTween;
    bool mActive = false;
    int mCurrentValue = 0;
    double mTimeRemainingS = 0;
};

} // namespace runevale
