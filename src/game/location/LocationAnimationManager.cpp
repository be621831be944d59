/*
 * Plays the battle's short effects over the strip: the enemy's death, its bite and hit, and the
 * hero's shield. The clips are built once and reused; play puts one on the effects layer and the
 * juggler, and putAway takes it off both, either when it completes or when the shield is stopped.
 * update shifts the death effect along with the ground during a walk. The battle atlas must be
 * loaded before construction, as the clips take their frames from it.
 */
#include "game/location/LocationAnimationManager.h"

#include "Globals.h"
#include "LayoutConstants.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Juggler.h"
#include "engine/display/MultiAnimationClip.h"
#include "engine/display/TextureAtlas.h"
#include "game/CurrentBattle.h"
#include "game/location/ObstacleBase.h"
#include "game/location/PlayerSprite.h"
#include "game/scenes/game/BattleAssets.h"

namespace runevale {
namespace {

constexpr double CLIP_FPS = 30;
/// The hero's origin is at his feet, not at the top left of his figure.
constexpr Point HERO_OFFSET{-45, -90};
// Counted from the hero's start position and the height of the strip, not from his sprite as
// HERO_OFFSET is.
constexpr Point SHIELD_OFFSET{5, -90};

void putAway(MultiAnimationClip& clip) {
    clip.stop();
    clip.removeFromParent();
    juggler().remove(&clip);
}

} // namespace

LocationAnimationManager::LocationAnimationManager(PlayerSprite* playerSprite, Sprite* effectsLayer)
    : mPlayerSprite(playerSprite), mEffectsLayer(effectsLayer),
      mEnemyDeath(createClip("monster_death", "monster_corpse_", false)),
      mEnemyBite(createClip("enemy_attack_bite", "bite_", false)),
      mEnemyHit(createClip("enemy_attack_hit", "hit_", false)),
      mPlayerShield(createClip("player_shield", "player_shield_", true)) {}

Ref<MultiAnimationClip> LocationAnimationManager::createClip(const char* animationName, const char* framePrefix,
                                                             bool loops) {
    const TextureAtlas& atlas = *Globals::AssetManagerInstance->getTextureAtlas(BattleAssets::BATTLE_ATLAS);
    const Ref<MultiAnimationClip> clip = make<MultiAnimationClip>(atlas.getTexture(std::string(framePrefix) + "0001"));
    clip->addAnimation(animationName, atlas.getTextures(framePrefix), CLIP_FPS, loops);
    clip->setCurrentAnimation(animationName);
    // With the pivot in the middle, x is the centre of the clip. The width comes from the frame,
    // so this has to follow the choice of the animation.
    clip->setPivotX(clip->width() * 0.5);
    // The listener captures a plain pointer, because a Ref held by the clip's own listener would
    // keep the clip alive forever.
    clip->addEventListener(Event::COMPLETE, {this, [finished = clip.get()] { putAway(*finished); }});
    return clip;
}

void LocationAnimationManager::playEnemyAttackBiteAnimation() {
    playAt(*mEnemyBite, *mPlayerSprite, HERO_OFFSET);
}

void LocationAnimationManager::playEnemyAttackHitAnimation() {
    playAt(*mEnemyHit, *mPlayerSprite, HERO_OFFSET);
}

void LocationAnimationManager::playEnemyDeathAnimation() {
    playAt(*mEnemyDeath, CurrentBattle::obstacle(), {});
}

void LocationAnimationManager::playPlayerShieldAnimation() {
    play(*mPlayerShield, {LayoutConstants::PLAYER_START_X + SHIELD_OFFSET.x,
                          LayoutConstants::LOCATION_TOP_BG_HEIGHT + SHIELD_OFFSET.y});
}

void LocationAnimationManager::stopPlayerShieldAnimation() {
    putAway(*mPlayerShield);
}

void LocationAnimationManager::playAt(MultiAnimationClip& clip, const DisplayObject& anchor, Point offset) {
    // Centres the clip on the anchor and lines up their bottom edges, then applies the offset. An
    // anchor at x 100, 60 wide, with an offset of -45 gives a centre of 85; at y 50 and 80 high, a
    // clip 40 high starts at 90 before the offset.
    play(clip, {anchor.x() + anchor.width() * 0.5 + offset.x, anchor.y() + anchor.height() - clip.height() + offset.y});
}

void LocationAnimationManager::play(MultiAnimationClip& clip, Point topCenter) {
    // There is one clip for each effect, so playing it again while it runs moves and restarts it
    // instead of showing a second.
    clip.stop();
    clip.setPosition(topCenter.x, topCenter.y);
    mEffectsLayer->addChild(&clip);
    juggler().add(&clip);
    clip.play();
}

void LocationAnimationManager::update(double elapsed) {
    // The other effects belong to the hero, who stays in place while the world scrolls. Without a
    // parent the clip is not being shown and has nothing to follow.
    if (mEnemyDeath->parent())
        mEnemyDeath->moveBy(-elapsed * LayoutConstants::PLAYER_WALK_VELOCITY, 0);
}

void LocationAnimationManager::onDispose() {
    for (MultiAnimationClip* clip : {mEnemyDeath, mEnemyBite, mEnemyHit, mPlayerShield})
        clip->dispose();
}

} // namespace runevale
