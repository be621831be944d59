/*
 * Steps a Juggler by hand and checks where its tweens and delayed calls stand after each step. No
 * stage or real time is involved; `count` tallies the calls made.
 */
#include "engine/display/Juggler.h"
#include "engine/display/Sprite.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

class Tweens : public testing::Test {
protected:
    Juggler clock;
    Ref<Sprite> sprite = make<Sprite>();
    int calls = 0;
    Callback<> count{sprite, [this] { ++calls; }};
};

TEST_F(Tweens, StartFromTheValueAtTheEndOfTheDelayAndEndExactly) {
    clock.tween(sprite, 1).x(0.3).delay(1).onComplete(count);
    clock.advanceTime(0.5);
    sprite->setX(0.1);
    clock.advanceTime(1);
    // The delay used up one of the 1.5 seconds, so the tween is halfway from 0.1, set during the
    // delay, to 0.3.
    EXPECT_NEAR(sprite->x(), 0.2, 1e-6);

    clock.advanceTime(5);
    clock.advanceTime(5);
    EXPECT_EQ(sprite->x(), 0.3);
    EXPECT_EQ(calls, 1);
}

TEST_F(Tweens, AnEndlessOneRunsBackAndForthAndResumesWhereItWasTakenOff) {
    const Ref<Tween> tween = &clock.tween(sprite, 1).x(100).repeat(Tween::FOREVER, true);
    clock.advanceTime(1.25);
    EXPECT_NEAR(sprite->x(), 75, 1e-6);

    clock.remove(tween);
    clock.advanceTime(10.1);
    clock.add(tween);
    // Adding it twice must not make it run twice as fast. From 75 it takes 0.75 seconds back to 0
    // and 0.25 forward to 25.
    clock.add(tween);
    clock.advanceTime(1);
    EXPECT_NEAR(sprite->x(), 25, 1e-6);
}

TEST_F(Tweens, MayBeResetFromTheirOwnCompletion) {
    const Ref<Tween> tween = &clock.tween(sprite, 1).x(10);
    tween->onComplete({sprite, [&] {
                           tween->reset(1).x(30).onComplete(count);
                           // A finished tween has left its clock, so after a reset it has to be
                           // added again.
                           clock.add(tween);
                       }});
    clock.advanceTime(1);
    clock.advanceTime(0.5);
    EXPECT_NEAR(sprite->x(), 20, 1e-6);
    clock.advanceTime(0.5);
    EXPECT_EQ(calls, 1);
}

TEST_F(Tweens, ACallMayEmptyItsClockAndWhatItAddsWaitsForTheNextStep) {
    clock.delayCall({sprite,
                     [&] {
                         clock.purge();
                         clock.delayCall(count, 0);
                     }},
                    0);
    // Queued behind the call that purges, so it must be dropped before its turn comes in the same
    // step.
    clock.delayCall(count, 0);
    clock.advanceTime(1);
    EXPECT_EQ(calls, 0);
    clock.delayCall(count, 0).cancel();
    clock.advanceTime(1);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace engine
