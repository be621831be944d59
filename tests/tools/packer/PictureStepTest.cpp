/*
 * Runs the picture step on small SVG drawings written to an empty content folder, and checks the
 * atlas pixels, frame lists and fault reports that come out. A test typically writes its drawings,
 * builds, and then reads the result back through frame() and pixel(), which look at the 1.5x
 * output of spritesheet_a. Lengths in a drawing therefore have to be multiplied by 1.5 to find the
 * pixel that a test asks for. The last two tests need no files and call the template and keyframe
 * functions directly.
 */
#include "tools/packer/art/PictureStep.h"

#include "tests/tools/packer/PackFixture.h"
#include "tools/packer/art/Canvas.h"
#include "tools/packer/art/Expression.h"
#include "tools/packer/art/Keyframes.h"

#include <pugixml.hpp>

namespace packer {
namespace {

using testing::ElementsAre;

// Whole 32-bit values are compared, alpha in the top byte, so a pixel that is only partly covered
// equals none of these.
constexpr std::uint32_t RED = 0xffff0000, GREEN = 0xff00ff00, BLUE = 0xff0000ff, CLEAR = 0;

class Pictures : public PackFixture {
protected:
    // The list is parsed anew on each call and so shows the latest build, but a node from an
    // earlier call is no longer valid after the next one. A name that is not in the list gives an
    // empty node, which tests as false.
    pugi::xml_node frame(const char* name) {
        mList.load_string(packed("img/1.5x/spritesheet_a_data.xml").c_str());
        return mList.child("atlas").find_child_by_attribute("name", name);
    }

    /// The premultiplied ARGB pixel of the atlas, counted from the frame's untrimmed corner.
    std::uint32_t pixel(const char* name, int x, int y) {
        const pugi::xml_node node = frame(name);
        cairo_surface_t* image =
            cairo_image_surface_create_from_png(mBench.path("assets/img/1.5x/spritesheet_a.png").c_str());
        // The list's x and y tell where the trimmed frame lies in the atlas, and the offsets how
        // much was trimmed before it, so their difference is where the untrimmed corner would be.
        // With an offsetX of 14, pixel 15 of a frame is one to the right of its stored x.
        x += node.attribute("x").as_int() - node.attribute("offsetX").as_int();
        y += node.attribute("y").as_int() - node.attribute("offsetY").as_int();
        const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(image));
        // Rows can be stepped by the width because cairo's 32-bit formats have four bytes to a
        // pixel and no padding. The value must be copied before the surface is destroyed, which
        // frees the pixels.
        const std::uint32_t value = pixels[y * cairo_image_surface_get_width(image) + x];
        cairo_surface_destroy(image);
        return value;
    }

private:
    // A member, because the nodes that frame() returns point into it.
    pugi::xml_document mList;
};

TEST_F(Pictures, FramesAreTrimmedAndKeepTheirBoxAndPivot) {
    write("art/spritesheet_a/deep/dot.svg",
          R"(<svg viewBox="-10 -10 21 20" pivot="0 2"><rect width="4" height="2" fill="red"/></svg>)");
    build(packPictures);

    std::vector<double> values;
    for (const char* name : {"offsetX", "offsetY", "width", "height", "fullWidth", "fullHeight", "pivotX", "pivotY"})
        values.push_back(frame("dot").attribute(name).as_double());
    // The box of 21 by 20 becomes 31.5 by 30, and the pivot, 10 and 12 from the box's corner,
    // becomes 15 and 18. The rect covers 6 by 3 pixels from 15,15. One clear pixel is kept on each
    // side of it, hence the offset of 14 and the size of 8 by 5.
    EXPECT_THAT(values, ElementsAre(14, 14, 8, 5, 31.5, 30, 15, 18));
    EXPECT_EQ(pixel("dot", 15, 15), RED);
    EXPECT_EQ(pixel("dot", 14, 15), CLEAR);
}

TEST_F(Pictures, ATileOfFractionalSizeIsOpaqueToItsEdgeAndBeyond) {
    write(
        "art/spritesheet_a/tiles.svg",
        R"(<svg size="5 5"><picture name="tile_{c}" for="c=red,blue"><rect width="5" height="5" fill="{c}"/></picture></svg>)");
    build(packPictures);

    // A side of 5 makes 7.5 pixels, so pixel 7 is only half covered by the rect and must still be
    // opaque. Pixels -2 and 9 lie outside the tile and must repeat its edge colour.
    for (const int at : {-2, 0, 7, 9}) {
        EXPECT_EQ(pixel("tile_red", at, at), RED) << at;
        EXPECT_EQ(pixel("tile_blue", at, at), BLUE) << at;
    }
}

TEST_F(Pictures, AnimationsMoveGroupsAndEqualFramesSharePixels) {
    write("art/spritesheet_a/bar.svg",
          R"(<svg size="20 20"><g id="arm" pivot="10 10"><rect x="10" y="8" width="10" height="4" fill="red"/></g>
        <animation name="swing" frames="4">arm.rotate 0 90</animation></svg>)");
    build(packPictures);

    // A drawing with an animation gives the frames of the animation and none under its own name.
    EXPECT_FALSE(frame("bar"));
    // The arm covers pixels 15 to 30 across and 12 to 18 down at first, and points straight down
    // once it has turned by 90 degrees about the centre, which is pixel 15,15.
    EXPECT_EQ(pixel("swing_0001", 27, 15), RED);
    EXPECT_EQ(pixel("swing_0003", 15, 27), RED);
    const auto spot = [&](const char* name) {
        return std::pair(frame(name).attribute("x").as_int(), frame(name).attribute("y").as_int());
    };
    // The four frames loop through 0, 45, 90 and 45 degrees, so the second and fourth are equal
    // and must share one place in the atlas.
    EXPECT_EQ(spot("swing_0002"), spot("swing_0004"));
    EXPECT_NE(spot("swing_0001"), spot("swing_0003"));
}

TEST_F(Pictures, AReusedDrawingKeepsItsOwnIdsAndStyles) {
    write(
        "art/shared/look.svg",
        R"(<svg><style>.skin{fill:url(#paint)}</style><linearGradient id="paint"><stop stop-color="blue"/></linearGradient></svg>)");
    write("art/spritesheet_b/guest.svg",
          R"svg(<svg size="8 8"><linearGradient id="paint"><stop stop-color="red"/></linearGradient>
        <rect class="skin" width="8" height="8"/><g fill="lime" transform="scale(0.1)"><rect id="eye" width="4" height="4"/></g></svg>)svg");
    write("art/spritesheet_a/host.svg", R"(<svg size="12 4"><rect class="skin" width="4" height="4"/>
        <use href="@guest" x="4" width="4"/><use href="@guest#eye" x="8"/></svg>)");
    build(packPictures);

    // The three samples fall at 2.7, 6.7 and 10.7 across the host. The host has no gradient of its
    // own, so its skin takes the shared blue one, while the guest's skin finds the guest's red one
    // under the same id. The eye keeps the lime of its group but not the group's scale, which
    // would make it 0.4 wide and leave the sample clear.
    EXPECT_THAT((std::array{pixel("host", 4, 4), pixel("host", 10, 4), pixel("host", 16, 4)}),
                ElementsAre(BLUE, RED, GREEN));
}

// Marks are in the units of the drawing, so the lists of both densities must hold the same
// numbers. The owls' two eyes join into one face from 2 to 11 across, and the imp, halved and
// moved by 20,10, adds 22 11 4 3. In the portrait the clip ends the head at 10, leaving 6 of its 8
// units. An id must match as a word: "headstone" and "swords" mark nothing.
TEST_F(Pictures, EachFrameMarksItsHeadsEyesAndWordsWhereTheyAreDrawn) {
    mSettings.densities = {1.5, 3};
    write("art/spritesheet_a/imp.svg", R"(<svg size="20 20"><rect width="20" height="20" fill="red"/>
        <g id="head"><rect x="4" y="2" width="8" height="6"/></g></svg>)");
    write("art/spritesheet_a/owls.svg", R"svg(<svg size="40 20">
        <g id="open1"><rect x="2" y="2" width="4" height="4"/></g><g id="open2"><rect x="7" y="2" width="4" height="4"/></g>
        <use href="@imp#" transform="translate(20 10) scale(.5)"/></svg>)svg");
    write("art/spritesheet_a/rock.svg", R"(<svg size="8 8"><rect id="headstone" width="8" height="8"/></svg>)");
    write("art/spritesheet_a/portrait.svg", R"svg(<svg size="20 20"><clipPath id="round"><rect width="10" height="20"/>
        </clipPath><g clip-path="url(#round)"><use href="@imp#"/></g></svg>)svg");
    write("art/spritesheet_a/sign.svg", R"svg(<svg size="60 30"><defs><g id="plate-words"><rect width="10" height="4"/>
        </g></defs><g id="words"><rect x="2" y="2" width="6" height="4"/><rect x="13" y="2" width="6" height="4"/></g>
        <use href="#plate-words" x="40" y="20"/><use href="#plate-words" x="40" y="2"/>
        <rect id="swords" x="2" y="20" width="4" height="4"/><use href="@imp#" x="20"/></svg>)svg");
    write("art/loading/cover.svg",
          R"(<svg size="20 20"><g id="head"><rect x="4" y="2" width="8" height="6"/></g></svg>)");
    build(packPictures);

    // A picture of its own, with no frame list, has its faces in the table.
    EXPECT_EQ(packed("exclude_from_package/faces.txt"), "cover\t4 2 8 6\n");
    // Words a space apart make one text, and each use of a marked part is a text of its own.
    const std::pair<const char*, std::array<const char*, 2>> expected[] = {
        {"imp", {"4 2 8 6", ""}},
        {"owls", {"2 2 9 4 22 11 4 3", ""}},
        {"rock", {"", ""}},
        {"portrait", {"4 2 6 6", ""}},
        {"sign", {"24 2 8 6", "2 2 17 4 40 2 10 4 40 20 10 4"}},
    };
    // The sign draws its plate at y 20 before the one at y 2, yet the list has y 2 first, so the
    // marks do not follow the order of drawing.
    for (const char* list : {"img/1.5x/spritesheet_a_data.xml", "img/3x/spritesheet_a_data.xml"}) {
        pugi::xml_document document;
        document.load_string(packed(list).c_str());
        for (const auto& [name, marks] : expected) {
            const pugi::xml_node frame = document.child("atlas").find_child_by_attribute("name", name);
            EXPECT_STREQ(frame.attribute("faces").value(), marks[0]) << list << " " << name;
            EXPECT_STREQ(frame.attribute("words").value(), marks[1]) << list << " " << name;
        }
    }
}

TEST_F(Pictures, OnlyWhatChangedIsRewrittenAndAFaultLeavesThePackWhole) {
    const auto square = [](const char* colour) {
        return fmt::format(R"(<svg size="4 4"><rect width="4" height="4" fill="{}"/></svg>)", colour);
    };
    for (const char* path : {"art/spritesheet_a/one.svg", "art/spritesheet_b/two.svg", "art/loading/three.svg"})
        write(path, square("red"));
    // Two atlases with their frame lists, the loose picture and the table of faces.
    EXPECT_EQ(build(packPictures), 6);
    EXPECT_EQ(build(packPictures), 0);

    write("art/spritesheet_a/one.svg", square("blue"));
    write("art/loading/three.svg", "<svg");
    // The fault is thrown by the step, before build() gets to install(), so the atlas keeps its
    // red square although the drawing of that square is sound and already blue.
    EXPECT_THROW(build(packPictures), std::exception);
    EXPECT_EQ(pixel("one", 1, 1), RED);

    std::filesystem::remove(mSettings.content / "art/loading/three.svg");
    // The two changes are the atlas image and the loose picture, which goes away with its drawing.
    // The frame list stays as it was, because the square kept its size.
    EXPECT_EQ(build(packPictures), 2);
    EXPECT_EQ(pixel("one", 1, 1), BLUE);
    EXPECT_FALSE(isPacked("img/1.5x/loading/three.png"));
}

TEST_F(Pictures, FaultsNameTheirFileAndLine) {
    // The body starts on the second line, so a fault in it is expected at 2, or at 3 where the
    // body has a line break before it.
    const auto svg = [](const std::string& body) { return "<svg size='9 9'>\n" + body + "</svg>"; };
    expectFaults(packPictures, "art/spritesheet_a/bad.svg",
                 {
                     {svg("<g></b>"), "2: Start-end tags mismatch"},
                     {"<svg/>", "1: the picture has neither"},
                     {svg("<rct/>"), "2: <rct> cannot be drawn"},
                     {svg("<path d='M0 0q1 2 3z'/>"), "2: the path command at 'q1 2 3z' has 3 numbers"},
                     {svg("<rect fill='url(#none)'/>"), "2: 'bad' has no element with the id 'none'"},
                     {svg("<rect x='{n+1}'/>"), "2: in {n+1}: 'n' is unknown"},
                     {svg("<use href='@nobody'/>"), "2: there is no picture 'nobody'"},
                     {svg("<use href='@bad'/>"), "2: 'bad' ends up using itself"},
                     {svg("<picture name='x'/>\n<picture name='x'/>"), "3: 'x' is already drawn at"},
                     {svg("<g id='a'/><animation frames='2'>\na.spin 1</animation>"), "3: 'a.spin' should be"},
                     {svg("<picture name='p{n}' for='n=1..9' size='2048 2048' trim='no'><rect width='{n}' "
                          "height='1'/></picture>"),
                      "2: spritesheet_a is overfull"},
                 });
}

// The two loops advance together instead of being crossed, which gives three rounds: 9 with X, 10
// with Y and -2 with Z. The :4 pads with zeros to four digits, so 81 becomes 0081. For n = 10 the
// second field is 1 + 18 / 4 = 5.5, and cos takes degrees.
TEST(Templates, FieldsAreFilledForEachRound) {
    std::vector<std::string> texts;
    for (const Variables& round : loopRounds("n=9..10,-2; letter=X..Z", {}, {}))
        texts.push_back(substitute("{letter}{n*n:4} {1+2*(n-1)/4} {10*cos(180)}", round, {}));
    EXPECT_THAT(texts, ElementsAre("X0081 5 -10", "Y0100 5.5 -10", "Z0004 -0.5 -10"));
}

// The four frames of a loop fall at 0, 25, 50 and 75%, and the way back to the first key fills the
// end: keys 0 and 8 give 0, 4, 8, 4. Without a loop the last frame falls on 100%, so 0 to 6 gives
// 0, 2, 4, 6. The third frame is then at 66.7%, and a step key written as 67% must already hold
// there.
TEST(Keyframes, TracksGiveTheValueOfEachFrame) {
    const struct {
        const char* track;
        bool loop;
        std::vector<double> values;
    } cases[] = {
        {"a.x 0 8", true, {0, 4, 8, 4}},
        {"a.x linear 0 100%:360", true, {0, 90, 180, 270}},
        {"a.x linear 0 6", false, {0, 2, 4, 6}},
        {"a.x step 1 67%:5", false, {1, 1, 5, 5}},
        {"b,a.x 0 25%:9 75%:9", true, {0, 9, 9, 9}},
    };
    for (const auto& [track, loop, values] : cases) {
        std::vector<double> found;
        for (const Pose& pose : posesOf(track, 4, loop, {}))
            found.push_back(pose.at("a").x);
        EXPECT_THAT(found, testing::Pointwise(testing::DoubleNear(1e-9), values)) << track;
    }
}

} // namespace
} // namespace packer
