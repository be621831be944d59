/*
 * Plays one looping and one single-run animation over the same three frames at one frame a second,
 * and checks the texture shown and the completions counted. The fixture registers both animations
 * and the listener, so each test only plays, advances and looks.
 */
#include "engine/display/MultiAnimationClip.h"

#include "engine/data/Error.h"
#include "tests/support/engine/StageDriver.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

class MultiAnimationClipTest : public testing::Test {
protected:
    MultiAnimationClipTest() {
        clip->addAnimation("loop", frames, 1);
        clip->addAnimation("once", frames, 1, false);
        clip->addEventListener(Event::COMPLETE, {clip, [this] { ++numCompletions; }});
    }

    static Ref<Texture> frame() { return Texture::roundedRectangle({2, 2}, 0, WHITE, 1); }

    StageDriver driver;
    // Must stay declared before `clip`, whose initialiser reads frames[0].
    TextureList frames{frame(), frame(), frame()};
    Ref<MultiAnimationClip> clip = make<MultiAnimationClip>(frames[0]);
    int numCompletions = 0;
};

TEST_F(MultiAnimationClipTest, ALoopGoesOnUntilItIsStopped) {
    clip->play("loop");
    clip->advanceTime(4.5);
    // Playing what already plays must not restart it: 4.5 seconds is one and a half into the
    // second round, so frames[1] stays.
    clip->play("loop");
    EXPECT_EQ(clip->texture(), frames[1].get());

    clip->stop();
    clip->advanceTime(1);
    clip->play();
    EXPECT_EQ(clip->texture(), frames[0].get());
    EXPECT_EQ(numCompletions, 0);
    EXPECT_THROW(clip->play("missing"), Error);
}

TEST_F(MultiAnimationClipTest, AnyOtherCompletesOnceAndCanBePlayedAgain) {
    for (const int run : {1, 2}) {
        clip->play("once");
        clip->advanceTime(2.5);
        EXPECT_EQ(numCompletions, run - 1);
        // The last frame lasts until 3 seconds, so 2.5 was too early to complete. The second long
        // step must not complete it again.
        clip->advanceTime(10);
        clip->advanceTime(10);
        EXPECT_EQ(numCompletions, run);
        EXPECT_EQ(clip->texture(), frames[2].get());
    }
}

} // namespace
} // namespace engine
