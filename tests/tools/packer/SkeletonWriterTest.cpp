/*
 * Compiles a small puppet drawing and animation texts into a skeleton, loads that with the
 * engine's own reader, and checks the poses that the engine samples from it. Both tests go through
 * compile(), so a fault may come from reading the animation or from writing the skeleton.
 */
#include "tools/packer/skeleton/SkeletonWriter.h"

#include "engine/data/Error.h"
#include "engine/data/Xml.h"
#include "engine/skeleton/model/SkeletonData.h"
#include "engine/skeleton/model/SkeletonPose.h"
#include "tests/support/engine/TemporaryDirectory.h"
#include "tools/packer/art/SvgSource.h"

#include <fstream>
#include <gmock/gmock.h>

namespace packer {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// The hand is drawn before the turned body that carries it.
constexpr const char* PUPPET = R"svg(<svg>
    <g id="hand" parent="body" transform="translate(10 -20)"><g id="hand-fist"/><g id="hand-palm"/></g>
    <g id="body" transform="translate(0 -20) rotate(90)"><path d="M0 0h1"/></g>
</svg>)svg";

/// The puppet playing the given animation files, read one after another.
engine::SkeletonData compile(const std::vector<std::string>& animationFiles) {
    const engine::TemporaryDirectory folder;
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // next one reads it.
    std::ofstream(folder.path() / "puppet.svg") << PUPPET;
    pugi::xml_document drawing;
    loadSvgSource(folder.path() / "puppet.svg", drawing);

    Choreography choreography;
    for (const std::string& text : animationFiles) {
        // Each text replaces the last under the same name, while the choreography gathers what it
        // has read. Faults thus name puppet.anim whichever text they are in.
        std::ofstream(folder.path() / "puppet.anim") << text;
        choreography.read(folder.path() / "puppet.anim");
    }
    const std::string xml = writeSkeleton(Rig(drawing.child("svg"), "puppet"), choreography);
    return engine::SkeletonData(engine::XmlDocument(xml, "puppet.xml"));
}

TEST(SkeletonWriter, PosesAddUpAcrossFilesAndSingledOutBonesKeepTheirOwnKeys) {
    const engine::SkeletonData data = compile({"pose rest\n"
                                               "pose shove body 3 0; hand 50 50\n"
                                               "animation push\n"
                                               "  0 rest | 1 linear shove; body 1 0\n"
                                               "  only hand\n"
                                               "  0 rest | .5 hand=palm\n",
                                               "pose shove body 4 0"});
    const std::size_t hand = data.slotOfBone("hand");
    engine::SkeletonPose pose(data);
    // The hand hangs on a body turned by 90 degrees, yet at rest it must stand unturned where it
    // was drawn.
    EXPECT_NEAR(pose.transform(hand).x, 10, 1e-9);
    EXPECT_NEAR(pose.transform(hand).rotation, 0, 1e-9);

    pose.sample(data.animation("push"), 0.75);
    // The shove moves the body by 3 from the first file and 4 from the second, and the key adds 1.
    // Three quarters of the way to 8 is 6, which carries the hand from 10 to 16. The shove's own
    // move of the hand by 50,50 must not show, because "only hand" gives the hand separate keys.
    EXPECT_NEAR(pose.transform(hand).x, 16, 1e-9);
    EXPECT_NEAR(pose.transform(hand).y, -20, 1e-9);
    EXPECT_EQ(data.slots()[hand].pictures[pose.picture(hand)], "puppet_part_hand-palm");
}

TEST(SkeletonWriter, AFaultIsReportedWithItsLine) {
    // The line is that of the cause, which may stand before the line that brings it out: a pose
    // made of itself is reported where it is defined, not where it is used, and an animation
    // without keys at its heading.
    const std::pair<const char*, const char*> cases[]{
        {"animation a\n1 foot 0 0", ":2: there is no bone 'foot'"},
        {"animation a\n1 bow", ":2: there is no pose 'bow'"},
        {"animation a\n1 hand=claw", ":2: the bone 'hand' has no variant 'claw'"},
        {"animation a\n1 hand 3", ":2: a move is"},
        {"animation a\n1 hand 0 0\n.5 hand 0 0", ":3: the key at .5 is out of order"},
        {"animation a\n1 hand 0 0\nonly body\n2 body 0 0", ":3: these keys go on after"},
        {"pose p p\nanimation a\n1 p", ":1: the pose 'p' is made of itself"},
        {"animation a\nanimation b\n1 hand 0 0", ":1: keys that take some time"},
    };
    for (const auto& [text, fault] : cases) {
        const std::string source = text;
        EXPECT_THAT([&] { compile({source}); },
                    ThrowsMessage<engine::Error>(HasSubstr(std::string("puppet.anim") + fault)));
    }
}

} // namespace
} // namespace packer
