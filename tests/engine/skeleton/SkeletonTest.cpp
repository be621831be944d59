/*
 * Runs one small puppet and its atlas, both written inline, through the skeleton code in stages.
 * SkeletonData parses the XML or refuses it, SkeletonPose samples an animation at a given time
 * into transforms by slot, and an Armature built by SkeletonFactory plays animations on its
 * display children as the world clock advances. The expected numbers follow from the bones, keys
 * and frames in the two constants, so a change to either can move them.
 */
#include "engine/core/RunState.h"
#include "engine/data/Error.h"
#include "engine/data/Xml.h"
#include "engine/display/TextureAtlas.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/SkeletonFactory.h"
#include "engine/skeleton/WorldClock.h"
#include "engine/skeleton/model/SkeletonData.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr double TOLERANCE = 1e-9;
// Slot numbers follow the order of the slot elements in PUPPET, and serve both for
// pose.transform() and as child indexes of the armature.
constexpr std::size_t HAND_SLOT = 0;
constexpr std::size_t ARM_SLOT = 1;

constexpr const char* PUPPET = R"(<skeleton>
    <bone name="body" y="-20"/>
    <bone name="hand" parent="body" x="10"/>
    <bone name="arm" parent="body" reach="hand" length="10"/>
    <bone name="spark"/>
    <slot bone="hand" picture="fist"/><slot bone="arm" picture="sleeve"/><slot bone="spark"/>
    <animation name="bow" duration="1" fade="0.5">
        <move bone="body"><key time="0"/><key time="1" ease="in" rotation="90" scaleX="2"/></move>
        <show bone="hand"><key time="0.5" picture="palm"/></show>
        <show bone="spark"><key time="0.9" picture="palm"/></show>
    </animation>
    <animation name="wave" duration="2" loop="true">
        <move bone="hand" lag="0.25"><key time="0"/><key time="1" ease="linear" x="8"/><key time="2" ease="linear"/></move>
    </animation>
</skeleton>)";

// The fist is trimmed: its 4 by 4 patch lies at 8,8 inside a 20 by 20 picture. The pivot 10,10
// counts in the full picture, so it falls in the middle of the patch.
constexpr const char* FRAMES = R"(<atlas>
    <frame name="fist" x="0" y="0" width="4" height="4" offsetX="8" offsetY="8" fullWidth="20" fullHeight="20"
           pivotX="10" pivotY="10"/>
    <frame name="palm" x="0" y="0" width="6" height="6" pivotX="3" pivotY="3"/>
    <frame name="sleeve" x="0" y="0" width="2" height="10" pivotX="1" pivotY="0"/>
</atlas>)";

TEST(SkeletonPose, ChildrenFollowTheirParentAndLimbsStayOnTheirTarget) {
    const SkeletonData data{XmlDocument(PUPPET, "puppet.xml")};
    SkeletonPose pose(data);

    pose.sample(data.animation("bow"), 0.5);
    // The ease "in" squares the progress: half way gives 0.25, and a quarter of the body's 90
    // degrees is 22.5, which the hand inherits.
    EXPECT_DOUBLE_EQ(pose.transform(HAND_SLOT).rotation, 22.5);

    // Time 7 is past the one-second end, so the last key holds. The body at 0,-20 doubles the
    // hand's offset of 10 to 20 and turns it by 90 degrees to point down, which puts the hand at
    // 0,0. The arm of length 10 then has to span 20, hence scaleY 2, and its rotation 0 means
    // straight down.
    pose.sample(data.animation("bow"), 7);
    EXPECT_NEAR(pose.transform(HAND_SLOT).x, 0, TOLERANCE);
    EXPECT_NEAR(pose.transform(HAND_SLOT).y, 0, TOLERANCE);
    EXPECT_NEAR(pose.transform(ARM_SLOT).rotation, 0, TOLERANCE);
    EXPECT_NEAR(pose.transform(ARM_SLOT).scaleY, 2, TOLERANCE);
}

TEST(SkeletonPose, ALaggingBoneWrapsAroundItsLoop) {
    const SkeletonData data{XmlDocument(PUPPET, "puppet.xml")};
    SkeletonPose pose(data);
    // The lag is taken off the time before it wraps to the two-second loop: 0 becomes 1.75, where
    // the offset is back down to 2, giving 10 + 2 = 12, and 40.75 becomes 0.5, giving 10 + 4 = 14.
    for (const auto& [time, x] : {std::pair{0.0, 12.0}, {0.25, 10.0}, {1.25, 18.0}, {40.75, 14.0}}) {
        pose.sample(data.animation("wave"), time);
        EXPECT_NEAR(pose.transform(HAND_SLOT).x, x, TOLERANCE) << time;
    }
}

TEST(SkeletonData, AMalformedFileIsNamedWithItsFault) {
    const auto track = [](const std::string& body) {
        return R"(<bone name="a"/><animation name="x" duration="1">)" + body + "</animation>";
    };
    std::string crowd;
    for (int bone = 0; bone < 1000; ++bone)
        crowd += fmt::format(R"(<bone name="{}"/>)", bone);
    // A slot without a picture is refused only when no animation shows one on it; the spark in
    // PUPPET has none either, but passes because "bow" shows the palm there.
    const std::pair<std::string, const char*> cases[]{
        {R"(<bone name="a" parent="a"/>)", "no bone"},
        {R"(<bone name="a"/><bone name="a"/>)", "twice"},
        {R"(<bone name="a"/><bone name="b" reach="a" length="0"/>)", "length"},
        {R"(<bone name="a"/><slot bone="a"/>)", "never shows"},
        {R"(<animation name="x" duration="0" loop="true"/>)", "duration"},
        {crowd, "too many"},
        {track(R"(<move bone="a"/>)"), "needs a key"},
        {track(R"(<move bone="a"><key time="1"/><key time="0"/></move>)"), "out of order"},
        {track(R"(<move bone="a"><key time="0" ease="wobble"/></move>)"), "wobble"},
        {track(R"(<show bone="a"><key time="0"/></show>)"), "no slot"},
    };
    for (const auto& [body, fault] : cases) {
        // The XML is well formed and parsed outside the lambda, so the expected Error can only
        // come from SkeletonData.
        const XmlDocument document("<skeleton>" + body + "</skeleton>", "bad.xml");
        EXPECT_THAT([&] { SkeletonData data(document); },
                    ThrowsMessage<Error>(AllOf(HasSubstr("bad.xml"), HasSubstr(fault))));
    }
}

class ArmatureTest : public testing::Test {
protected:
    void SetUp() override {
        const Ref<Texture> page = Texture::fromBitmap({16, 16, Bytes(16 * 16 * 4)}, 1);
        factory.addTextureAtlas(make<TextureAtlas>(page->page(), 1, XmlDocument(FRAMES, "parts_data.xml")), "parts");
        factory.addSkeletonData(XmlDocument(PUPPET, "puppet.xml"), "puppet");
        armature = factory.buildArmature("puppet", "parts");
        worldClock().add(armature);
    }

    // The references are dropped before endRun(), because the fixture's members would otherwise
    // outlive it.
    void TearDown() override {
        armature.disposeAndReset();
        factory = {};
        endRun();
    }

    double handX() const { return armature->getChildAt(HAND_SLOT)->x(); }

    SkeletonFactory factory;
    Ref<Armature> armature;
    Owner listener;
};

TEST_F(ArmatureTest, BoundsCoverWhatIsPaintedFromTheStart) {
    // The arm spans x 0 to 10, and the painted patch of the fist covers x 8 to 12 and y -22 to
    // -18, so together they are 12 by 4. Counting the full picture of the fist would give 20 by
    // 20.
    const Rect bounds = armature->bounds();
    EXPECT_NEAR(bounds.width, 12, TOLERANCE);
    EXPECT_NEAR(bounds.y, -22, TOLERANCE);
    EXPECT_NEAR(bounds.height, 4, TOLERANCE);
}

TEST_F(ArmatureTest, OnlyAOneShotCompletesAndItsListenerMayStartTheNext) {
    std::vector<std::string> completed;
    armature->completed.add({&listener, [&](const std::string& name) {
                                 // The name is read after gotoAndPlay() has changed the animation,
                                 // so the reference handed to listeners has to stay valid across
                                 // that call.
                                 armature->gotoAndPlay("wave");
                                 completed.push_back(name);
                             }});
    armature->gotoAndPlay("bow");
    // Ten steps make 6 seconds: "bow" ends in the second one, and what is left covers more than
    // two rounds of "wave", which must add no completion.
    for (int step = 0; step < 10; ++step)
        worldClock().advanceTime(0.6);

    EXPECT_THAT(completed, ElementsAre("bow"));
    EXPECT_EQ(armature->animationName(), "wave");
}

TEST_F(ArmatureTest, ANewAnimationFadesInWithoutAJump) {
    armature->gotoAndPlay("wave");
    worldClock().advanceTime(1.25);
    armature->gotoAndPlay("bow");
    // "wave" at 1.25 has the hand at 18 while "bow" starts it at 10, so the fade must begin from
    // the old position. One second later the half-second fade is over and the end of "bow" puts
    // the hand at 0.
    EXPECT_DOUBLE_EQ(handX(), 18);

    worldClock().advanceTime(1);
    EXPECT_NEAR(handX(), 0, TOLERANCE);
}

TEST_F(ArmatureTest, AReplacedPictureReturnsAfterAnAnimationHasShownAnother) {
    armature->setBonePicture("hand", factory.getPicture("sleeve", "parts"));
    armature->gotoAndPlay("bow");
    worldClock().advanceTime(1);
    EXPECT_EQ(armature->bonePicture("hand")->name(), "palm");
    EXPECT_NE(armature->bonePicture("spark"), nullptr);

    // "wave" has no show track, so the slots fall back at once, without a clock step: the hand to
    // the sleeve set above rather than the fist, the spark to nothing. The pivot of 1 is the
    // sleeve's, against 3 for the palm and 10 for the fist.
    armature->gotoAndPlay("wave");
    EXPECT_EQ(armature->bonePicture("hand")->name(), "sleeve");
    EXPECT_EQ(armature->getChildAt(HAND_SLOT)->pivotX(), 1);
    EXPECT_EQ(armature->bonePicture("spark"), nullptr);
}

TEST_F(ArmatureTest, UnknownNamesAreErrors) {
    EXPECT_THROW(armature->gotoAndPlay("dance"), Error);
    // The body is a real bone but has no slot that could hold a picture.
    EXPECT_THROW(armature->setBonePicture("body", nullptr), Error);
    EXPECT_THROW(factory.buildArmature("marionette", "parts"), Error);
}

} // namespace
} // namespace engine
