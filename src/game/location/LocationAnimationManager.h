#pragma once

#include "Common.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace runevale {

class PlayerSprite;

/// The effect clips that play over the hero and the obstacles, on the global clock.
class LocationAnimationManager : public Object {
public:
    LocationAnimationManager(PlayerSprite* playerSprite, Sprite* effectsLayer);

    void playEnemyAttackBiteAnimation();
    void playEnemyAttackHitAnimation();
    /// At the current obstacle.
    void playEnemyDeathAnimation();
    void playPlayerShieldAnimation();
    void stopPlayerShieldAnimation();

    /// Moves the remains of the dead with the ground.
    void update(double elapsed);

private:
    Ref<MultiAnimationClip> createClip(const char* animationName, const char* framePrefix, bool loops);
    void playAt(MultiAnimationClip& clip, const DisplayObject& anchor, Point offset);
    void play(MultiAnimationClip& clip, Point topCenter);
    void onDispose() override;

    Ref<PlayerSprite> mPlayerSprite;
    Ref<Sprite> mEffectsLayer;
    Ref<MultiAnimationClip> mEnemyDeath;
    Ref<MultiAnimationClip> mEnemyBite;
    Ref<MultiAnimationClip> mEnemyHit;
    Ref<MultiAnimationClip> mPlayerShield;
};

} // namespace runevale
