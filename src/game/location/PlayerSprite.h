#pragma once

#include "Common.h"
#include "game/location/HeroFigure.h"

namespace runevale {

/// The hero on the battle strip: the equipped character with the equipped weapon. He is built running, just beyond the
/// left edge, and flashes while his hit points are low.
class PlayerSprite : public HeroFigure {
public:
    static constexpr double PLAYER_LOW_HEALTH_FLASH_DELAY_SECONDS = 0.4;

    PlayerSprite();

    void playerLowOnHealthFlash(bool value);
    void playerTakeDamage(bool playDamageAnimation = true, bool isCritical = false);
    void pauseAnimation(bool pause);

private:
    void scheduleFlashTick();
    void flashTickCB();

    engine::Color mColorRed;
    bool mPlayerLowOnHealthFlash = false;
    /// Whether the next tick shows the tint.
    bool mIsRed = false;
    Ref<Tween> mDelayedCall;
};

} // namespace runevale
