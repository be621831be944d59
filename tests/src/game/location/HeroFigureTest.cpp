/*
 * Plays the real hero skeletons and checks their animation flow, footing, health tint and changes
 * of character or weapon. The fixture loads the asset pack, fills the global skeleton factory and
 * gives each character definition the name of its skeleton. Figures then read the equipped
 * character from the slot when they are made. Time moves in two ways: the world clock runs the
 * skeletons, and the stage driver runs everything else the tests wait for.
 */
#include "LayoutConstants.h"
#include "engine/assets/AssetManager.h"
#include "engine/data/Error.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/SkeletonFactory.h"
#include "engine/skeleton/WorldClock.h"
#include "engine/skeleton/model/SkeletonData.h"
#include "game/location/PlayerSprite.h"
#include "game/ui/screens/mainMenu/shop/MortlinShopkeeperRig.h"
#include "tests/src/ProfileFixture.h"

namespace runevale {
namespace {

using namespace PlayerAnimationType;

constexpr int CHARACTERS[]{1, 2, 3};
constexpr int WEAPON_COUNT = 9;
constexpr double LONGER_THAN_ANY_ANIMATION = 5;

/// The heroes of the real asset pack, over a small profile.
class HeroFigureTest : public ProfileFixture {
protected:
    HeroFigureTest() {
        assets->enqueue("assets/img/2x/spritesheet_skelrig.png");
        assets->enqueue("assets/img/2x/spritesheet_skelrig_data.xml");
        for (const int id : CHARACTERS)
            assets->enqueue(fmt::format("assets/data/skelrig/{}.xml", skeletonName(id)));
        assets->loadQueue({&driver, [] {}});
        // Loading finishes in the background, so the driver has to keep stepping until the queue
        // is empty. Fetching the atlas or the skeleton data before that would find nothing ready.
        driver.waitFor("the skeletons", [this] { return !assets->isLoading(); });

        Globals::SkeletonFactory = std::make_unique<SkeletonFactory>();
        Globals::SkeletonFactory->addTextureAtlas(assets->getTextureAtlas("spritesheet_skelrig"),
                                                  HeroFigure::ATLAS_NAME);
        for (const int id : CHARACTERS) {
            // A figure finds its skeleton by ArmatureName, so this name and the one registered
            // with the factory must be the same.
            data().mCharacterDefs[id].DefId = id;
            data().mCharacterDefs[id].ArmatureName = skeletonName(id);
            Globals::SkeletonFactory->addSkeletonData(assets->getXml(skeletonName(id)), skeletonName(id));
        }
    }

    static std::string skeletonName(int id) { return fmt::format("character_skeleton_{}", id); }
    static DataEquippedPremiumItems& equipped() { return slot().EquippedPremiumItems; }
    // Advances only the world clock, in one jump, so effects timed by the driver do not move.
    static void finishAnimation() { worldClock().advanceTime(LONGER_THAN_ANY_ANIMATION); }
    static std::string blade(const HeroFigure& hero) { return hero.armature()->bonePicture("blade")->name(); }

    Ref<AssetManager> assets = make<AssetManager>(2);
};

TEST_F(HeroFigureTest, EveryHeroHasEveryAnimationAndEachLeadsWhereItShould) {
    // Each row names the animation that must follow once one of those listed has ended.
    const std::pair<std::string_view, std::vector<std::string_view>> leadInto[]{
        {IDLE, {ATTACK, GET_HIT, GET_HIT_CRITICAL, RESURRECT, DODGE, GUESS_LOSE, GUESS_WIN, RUN_STOP}},
        {ATTACK_READY_IDLE, {ATTACK_READY}},
        {IDLE, {ATTACK_CANCELLED}},
        {GUESS_IDLE, {GUESS_READY, GUESS_WRONG, GUESS_CORRECT}},
    };
    for (const int id : CHARACTERS) {
        // Must be set before the sprite is made, because the constructor picks the skeleton.
        equipped().EquippedCharacter = id;
        const Ref<PlayerSprite> hero = make<PlayerSprite>();
        EXPECT_EQ(hero->animationName(), RUN);
        // A new hero is already running, wholly beyond the left edge.
        EXPECT_LT(hero->bounds().right(), 0);

        for (const auto& [next, animations] : leadInto) {
            for (const std::string_view animation : animations) {
                hero->playAnimation(animation);
                EXPECT_EQ(hero->animationName(), animation);
                finishAnimation();
                EXPECT_EQ(hero->animationName(), next) << animation;
            }
        }
        // These lead nowhere: the name stays the same long after a single run would have ended.
        for (const std::string_view animation : {WALK, IDLE_LOW_HEALTH, MAGIC, WIN, ATTACK_TWITTER, DEATH}) {
            hero->playAnimation(animation);
            finishAnimation();
            EXPECT_EQ(hero->animationName(), animation);
        }
    }
}

TEST_F(HeroFigureTest, APlantedFootKeepsPaceWithTheGround) {
    constexpr double STANCE_SECONDS = 0.1;
    for (const int id : CHARACTERS) {
        const SkeletonData skeleton(assets->getXml(skeletonName(id)));
        SkeletonPose pose(skeleton);
        for (const auto& [gait, speed] : {std::pair{WALK, LayoutConstants::NORMAL_PLAYER_WALK_VELOCITY},
                                          {RUN, LayoutConstants::INITIAL_PLAYER_WALK_VELOCITY}}) {
            const AnimationData& animation = skeleton.animation(gait);
            // The near foot lands at the start of the cycle and the far foot half a cycle later.
            for (const auto& [foot, landing] : {std::pair{"footNear", 0.0}, {"footFar", animation.duration / 2}}) {
                // This is a reference into the pose, and each sample() overwrites it. The landing
                // position must therefore be copied before the second sample.
                const BoneTransform& placed = pose.transform(skeleton.slotOfBone(foot));
                pose.sample(animation, landing);
                const double landedAt = placed.x;
                pose.sample(animation, landing + STANCE_SECONDS);
                // While the foot is planted, it must slide back exactly as far as the hero moves
                // forward, or it would appear to skate. The tolerance is a tenth of a unit.
                EXPECT_NEAR(landedAt - placed.x, speed * STANCE_SECONDS, 0.1) << gait << ' ' << foot;
            }
        }
    }
}

TEST_F(HeroFigureTest, RequestsThatMakeNoSenseAreIgnored) {
    const Ref<PlayerSprite> hero = make<PlayerSprite>();
    // There is no readied attack to cancel, so the run goes on.
    hero->playAnimation(ATTACK_CANCELLED);
    EXPECT_EQ(hero->animationName(), RUN);

    // Asked for on every frame, it still comes to its end and is not started again.
    for (int frame = 0; frame < 60; ++frame) {
        hero->playAnimation(ATTACK_READY);
        worldClock().advanceTime(StageDriver::FRAME_SECONDS);
    }
    // Asking again once the ready idle has been reached must not restart the lead-in either.
    hero->playAnimation(ATTACK_READY);
    EXPECT_EQ(hero->animationName(), ATTACK_READY_IDLE);
}

TEST_F(HeroFigureTest, LowHealthWeakensTheIdleAndFlashesEvenWhilePaused) {
    const Ref<PlayerSprite> hero = make<PlayerSprite>();
    hero->playAnimation(IDLE);
    hero->playerLowOnHealthFlash(true);
    // A repeated request must do no harm: a single call with false has to end the flashing below.
    hero->playerLowOnHealthFlash(true);
    EXPECT_EQ(hero->animationName(), IDLE_LOW_HEALTH);

    hero->playerTakeDamage(true, true);
    hero->pauseAnimation(true);
    // Five seconds on the world clock would end the hit animation if the pause did not hold it.
    finishAnimation();
    EXPECT_EQ(hero->animationName(), GET_HIT_CRITICAL);
    // The tint keeps changing during the pause: white after 0.6 seconds, reddish 0.4 seconds
    // later.
    driver.advance(0.6);
    EXPECT_EQ(hero->armature()->color(), WHITE);
    driver.advance(0.4);
    EXPECT_EQ(hero->armature()->color(), 0xFF9696u);

    hero->pauseAnimation(false);
    finishAnimation();
    // The hit returns to the weak idle instead of the normal one, because health is still low.
    EXPECT_EQ(hero->animationName(), IDLE_LOW_HEALTH);

    hero->playerLowOnHealthFlash(false);
    EXPECT_EQ(hero->animationName(), IDLE);
    // stepUntil() gives false when its condition is not met in time, so the colour stayed white
    // for the whole two seconds.
    EXPECT_FALSE(driver.stepUntil([&] { return hero->armature()->color() != WHITE; }, 2));
}

TEST_F(HeroFigureTest, AnUnknownCharacterIsAnError) {
    equipped().EquippedCharacter = 4;
    EXPECT_THAT([] { make<PlayerSprite>(); }, testing::ThrowsMessage<Error>(testing::HasSubstr("for character 4")));
}

TEST_F(HeroFigureTest, TheShopFigureSwitchesCharactersAndWeapons) {
    const Ref<MortlinShopkeeperRig> rig = make<MortlinShopkeeperRig>();
    EXPECT_EQ(rig->scaleX(), -1);
    for (int weapon = 1; weapon <= WEAPON_COUNT; ++weapon)
        rig->changeWeapon(weapon);
    rig->playAnimation(WIN);

    // Holding a reference lets the test inspect this armature after the rig has replaced it.
    const Ref<Armature> first = rig->armature();
    // Character 1 is already shown, so the running animation and weapon 9 must both survive the
    // call.
    rig->setCharacterDef(data().getCharacterDef(1));
    EXPECT_EQ(rig->animationName(), WIN);
    EXPECT_THAT(blade(*rig), testing::EndsWith("_9"));

    // A different character replaces the armature instead of adding a second child, and starts
    // again with weapon 1.
    rig->setCharacterDef(data().getCharacterDef(2));
    EXPECT_EQ(rig->numChildren(), 1);
    EXPECT_THAT(blade(*rig), testing::EndsWith("_1"));
    rig->playAnimation(WIN);
    finishAnimation();
    // In the shop the win animation returns to idle, whereas PlayerSprite stays in it. The
    // replaced armature must not react to the clock any more, so it still reports WIN.
    EXPECT_EQ(rig->animationName(), IDLE);
    EXPECT_EQ(first->animationName(), WIN);

    // The rig remains responsible for armatures it no longer shows and disposes of them with
    // itself.
    rig->dispose();
    EXPECT_TRUE(first->isDisposed());
}

} // namespace
} // namespace runevale
