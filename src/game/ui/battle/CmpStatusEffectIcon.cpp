/*
 * Counts down the life of one effect, in turns shown as a digit or in seconds that end in a fade.
 * A reset starts or renews the effect, and the two update methods run it down until expire() marks
 * it inactive and tells the definition. The digit is built only for turn-based play, so a null
 * mDigit also serves as the test for real time.
 */
#include "game/ui/battle/CmpStatusEffectIcon.h"

#include "Globals.h"
#include "engine/data/Numbers.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "framework/PlayerDataManager.h"
#include "framework/ui/UiTheme.h"
#include "game/GameSettings.h"
#include "game/defs/DefStatusEffect.h"

#include <algorithm>

namespace runevale {

namespace {

/// From the icon's bottom right corner to the digit's top left one.
constexpr Point DIGIT_INSET{7, 8};

// Every type without a case of its own is counted as stolen health.
GameStatType usageStat(StatusEffectType type) {
    switch (type) {
    case StatusEffectType::DAMAGE_INCREASE: return GameStatType::DAMAGE_BONUS_USED;
    case StatusEffectType::SHIELD: return GameStatType::SHIELD_BONUS_USED;
    default: return GameStatType::STEAL_HEALTH_BONUS_USED;
    }
}

} // namespace

CmpStatusEffectIcon::CmpStatusEffectIcon(const DefStatusEffect& statusEffectDef) : mStatusEffectDef(statusEffectDef) {
    const Ref<Image> picture = add<Image>(statusEffectDef.getTexture());
    if (Globals::CurrentGameSettings->RealTime)
        return;
    mDigit = add<Image>(Globals::Theme->SingleDigitTexturesSmallDescriptionFont.front());
    mDigit->setPosition(picture->width() - DIGIT_INSET.x, picture->height() - DIGIT_INSET.y);
}

// Turns are added and then capped, so 7 left plus 5 new ones gives 9. The fade has to stop before
// the alpha is restored, or it would go on dimming a renewed icon.
void CmpStatusEffectIcon::reset(int numTurns) {
    mStatusEffectDef.apply();
    mTimeRemainingS = mStatusEffectDef.duration();
    if (mDigit)
        setCurrentValue(mCurrentValue + numTurns);
    mActive = true;
    stopFade();
    setAlpha(1);
}

void CmpStatusEffectIcon::setCurrentValue(int turns) {
    // The turns are also the index of the digit's texture, hence the limit to a single digit.
    mCurrentValue = std::clamp(turns, 0, MAX_TURNS);
    mDigit->setTexture(Globals::Theme->SingleDigitTexturesSmallDescriptionFont.at(mCurrentValue));
    mDigit->readjustSize();
}

bool CmpStatusEffectIcon::updateTurnBased(int statusEffectDefId) {
    if (!mDigit || statusEffectDefId != mStatusEffectDef.DefId)
        return false;
    setCurrentValue(mCurrentValue - 1);
    Globals::PlayerData->modifyStat(usageStat(mStatusEffectDef.type()), 1);
    if (mCurrentValue == 0)
        expire();
    return !mActive;
}

bool CmpStatusEffectIcon::updateRealTime(double elapsed) {
    // The fade lasts as long as the time left at its start, about 3 seconds. The check for a
    // running tween keeps later frames from starting another.
    mTimeRemainingS -= elapsed;
    if (mTimeRemainingS <= 0)
        expire();
    else if (mTimeRemainingS <= ALPHA_TWEEN_DURATION_SECONDS && !mFadeTween)
        mFadeTween = &juggler().tween(*this, ALPHA_TWEEN_DURATION_SECONDS).alpha(0);
    return !mActive;
}

void CmpStatusEffectIcon::expire() {
    // Cleared before the definition is told, so that whatever it calls already finds the effect
    // inactive.
    mActive = false;
    stopFade();
    mStatusEffectDef.expire();
}

void CmpStatusEffectIcon::stopFade() {
    if (mFadeTween)
        std::exchange(mFadeTween, nullptr)->cancel();
}

// Only the fade is held here. The countdown stands still because StatusEffectManager stops calling
// the update methods.
void CmpStatusEffectIcon::pause(bool paused) {
    if (!mFadeTween)
        return;
    if (paused)
        juggler().remove(mFadeTween);
    else
        juggler().add(mFadeTween);
}

int CmpStatusEffectIcon::timeRemainingS() const {
    // The added second keeps a running effect from reading 0.
    return toInt(mTimeRemainingS) + 1;
}

} // namespace runevale
