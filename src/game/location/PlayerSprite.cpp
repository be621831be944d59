/*
 * Drives the hero's low-health warning and his reactions on the battle strip. The warning is a
 * chain of delayed calls: each tick colours the armature, flips mIsRed and schedules the next,
 * until switching the warning off cancels the pending one. Pausing only takes the armature off the
 * world clock.
 */
#include "game/location/PlayerSprite.h"

#include "Globals.h"
#include "LayoutConstants.h"
#include "Utils.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/WorldClock.h"
#include "framework/DefDataManager.h"
#include "game/data/DataEquippedPremiumItems.h"
#include "game/defs/DefCharacter.h"

#include <fmt/format.h>

#include <array>

namespace runevale {

namespace {

/// From the ground line down to the strip's bottom edge.
constexpr double GROUND_DEPTH = 7;

/// By character id, from 1.
constexpr std::array<Color, 3> FLASH_TINTS{0xFF9696, 0xA5DCDC, 0xA5DCDC};

Color flashTint(int characterId) {
    if (characterId < 1 || characterId > std::ssize(FLASH_TINTS)) {
        Utils::logError(fmt::format("PlayerSprite constructor, tried to set flash red color for character {} but not "
                                    "handling that case, did you just add a new character?",
                                    characterId));
    }
    // Ids start at 1, so character 2 takes index 1, 0xA5DCDC.
    return FLASH_TINTS[static_cast<std::size_t>(characterId - 1)];
}

} // namespace

PlayerSprite::PlayerSprite() : mColorRed(flashTint(equippedItems().EquippedCharacter)) {
    showArmature(buildArmature(Globals::GameData->getCharacterDef(equippedItems().EquippedCharacter)));
    // The armature must be shown by now, as its width sets how far left he starts.
    setPosition(-armature()->width(),
                LayoutConstants::LOCATION_TOP_BG_Y + LayoutConstants::LOCATION_TOP_BG_HEIGHT - GROUND_DEPTH);
    playAnimation(PlayerAnimationType::RUN);
}

void PlayerSprite::playerLowOnHealthFlash(bool value) {
    // Without this, a second true would start a second chain of ticks, and a false before the
    // first true would use an mDelayedCall that was never set.
    if (value == mPlayerLowOnHealthFlash)
        return;
    mPlayerLowOnHealthFlash = value;
    if (value) {
        scheduleFlashTick();
    } else {
        mDelayedCall->cancel();
        // The last tick may have left the tint on.
        armature()->setColor(WHITE);
    }

    // Compared before the idle name changes. Only an idling hero switches at once, so a blow or a
    // dodge is not cut short.
    const bool idling = animationName() == mIdleAnimationName;
    mIdleAnimationName = value ? PlayerAnimationType::IDLE_LOW_HEALTH : PlayerAnimationType::IDLE;
    if (idling)
        playAnimation(mIdleAnimationName);
}

void PlayerSprite::playerTakeDamage(bool playDamageAnimation, bool isCritical) {
    if (playDamageAnimation) {
        playAnimation(isCritical ? PlayerAnimationType::GET_HIT_CRITICAL : PlayerAnimationType::GET_HIT);
    }
}

void PlayerSprite::pauseAnimation(bool pause) {
    if (pause) {
        worldClock().remove(armature());
    } else {
        worldClock().add(armature());
    }
}

// On the global clock, so that the warning goes on while the battle is paused.
void PlayerSprite::scheduleFlashTick() {
    mDelayedCall = &juggler().delayCall({this, &PlayerSprite::flashTickCB}, PLAYER_LOW_HEALTH_FLASH_DELAY_SECONDS);
}

void PlayerSprite::flashTickCB() {
    // In the first warning mIsRed starts false, so the tick at 0.4 seconds shows white and the one
    // at 0.8 the tint.
    armature()->setColor(mIsRed ? mColorRed : WHITE);
    mIsRed = !mIsRed;
    scheduleFlashTick();
}

} // namespace runevale
