/*
 * Builds atlases from XML written in place over a blank page, and checks the boxes that frames
 * carry as marks: that well-formed lists survive unchanged, and that malformed ones are refused
 * with the file's name.
 */
#include "engine/display/TextureAtlas.h"

#include "engine/data/Xml.h"
#include "engine/display/TexturePage.h"
#include "tests/support/engine/StageDriver.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

std::shared_ptr<TexturePage> whitePage() {
    return std::make_shared<TexturePage>(Bitmap{8, 8, Bytes(8 * 8 * 4, 255)});
}

// The atlas has a scale of 2, yet "1 2 3 4" comes back as just that box, since marks are given in
// points and must not be divided by the scale. Eight numbers make two boxes, spaces around a list
// are allowed, and a frame without the attribute has no marks.
TEST(TextureAtlas, FramesKeepTheMarksOfTheirFacesAndWordsInPointsAndSoDoTheirBrightenedCopies) {
    StageDriver driver;
    const XmlDocument list(R"(<atlas>
        <frame name="imp" x="0" y="0" width="4" height="4" fullWidth="8" fullHeight="8" faces="1 2 3 4 0.5 0 1.5 2"/>
        <frame name="sign" x="4" y="0" width="4" height="4" words=" 0 1 4 2.5 "/>
        <frame name="rock" x="0" y="4" width="4" height="4"/></atlas>)",
                           "sheet_data.xml");
    const TextureAtlas atlas(whitePage(), 2, list);

    const Texture& imp = *atlas.getTexture("imp");
    EXPECT_THAT(imp.marks().faces, ElementsAre(Rect{1, 2, 3, 4}, Rect{0.5, 0, 1.5, 2}));
    EXPECT_TRUE(imp.marks().words.empty());
    EXPECT_THAT(atlas.getTexture("sign")->marks().words, ElementsAre(Rect{0, 1, 4, 2.5}));
    EXPECT_TRUE(atlas.getTexture("rock")->marks().faces.empty());
    EXPECT_THAT(imp.brightened(0.5).marks().faces, ElementsAre(Rect{1, 2, 3, 4}, Rect{0.5, 0, 1.5, 2}));
}

TEST(TextureAtlas, AMalformedListOfMarksFailsNamingItsFile) {
    // In turn: too few numbers for a box, a word, a negative width, a doubled space between
    // numbers, and a value that parses as floating point but is no number.
    for (const char* marks : {R"(faces="1 2 3")", R"(words="1 2 three 4")", R"(faces="1 2 -3 4")",
                              R"(words="1  2 3 4")", R"(faces="1 2 3 nan")"}) {
        const XmlDocument list(
            fmt::format(R"(<atlas><frame name="imp" x="0" y="0" width="4" height="4" {}/></atlas>)", marks),
            "sheet_data.xml");
        try {
            TextureAtlas(whitePage(), 1, list);
            ADD_FAILURE() << marks << " was taken";
        } catch (const std::exception& failure) {
            EXPECT_THAT(failure.what(),
                        testing::AllOf(testing::HasSubstr("sheet_data.xml"), testing::HasSubstr("is no list of boxes")))
                << marks;
        }
    }
}

} // namespace
} // namespace engine
