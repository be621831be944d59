#include "engine/controls/Sight.h"
#include "engine/controls/Label.h"
#include "engine/display/Image.h"
#include "engine/display/NineSliceImage.h"
#include "engine/display/Texture.h"
#include "tests/engine/controls/ControlsFixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SightTest : public ControlsFixture {
protected:
    SightTest() {
        mBoard = make<Sprite>();
        stage().addChild(mBoard);
        mPicture = Texture::fromBitmap({40, 20, Bytes(40 * 20 * 4, 255)}, 1);
        mPanelPicture = Texture::fromBitmap({4, 4, Bytes(4 * 4 * 4, 255)}, 1);
    }

    /// "AAA" at (100, 100): 30 x 12.
    Label& addText(Sprite& parent) {
        const Ref<Label> label = make<Label>("AAA");
        label->setPosition(100, 100);
        parent.addChild(label);
        return *label;
    }

    NineSliceImage& addPanel(Sprite& parent, const Rect& area) {
        const Ref<NineSliceImage> panel =
            make<NineSliceImage>(mPanelPicture.get(), NineSliceImage::Borders{}, area.width, area.height);
        panel->setPosition(area.x, area.y);
        parent.addChild(panel);
        return *panel;
    }

    std::vector<Rect> texts() {
        driver.step();
        return Sight(*mBoard, {0, 0, 640, 360}).texts();
    }

    Ref<Sprite> mBoard;
    Ref<Texture> mPicture;
    Ref<Texture> mPanelPicture;
};

TEST_F(SightTest, ATextIsInSightUnlessItsClipsCutItAwayOrSomethingPaintedLaterHidesItWhole) {
    addText(*mBoard);
    ASSERT_EQ(texts().size(), 1U);
    const Rect text = texts().front();
    ASSERT_EQ(text.x, 100);

    // A list's clip cuts it to what it shows, and hides it wholly scrolled away.
    mBoard->setClipRect(Rect{0, 0, 115, 360});
    EXPECT_THAT(texts(), ElementsAre(Rect{text.x, text.y, 115 - text.x, text.height}));
    mBoard->setClipRect(Rect{0, 0, 50, 360});
    EXPECT_THAT(texts(), IsEmpty());
    mBoard->setClipRect(std::nullopt);

    // A panel over all of it hides it; over a part, or too faint to hide, it leaves it in sight.
    NineSliceImage& panel = addPanel(*mBoard, {90, 90, 60, 30});
    EXPECT_THAT(texts(), IsEmpty());
    panel.setWidth(30);
    EXPECT_THAT(texts(), ElementsAre(text));
    panel.setWidth(60);
    panel.setAlpha(0.3);
    EXPECT_THAT(texts(), ElementsAre(text));
    panel.setAlpha(1);

    // A text's soft plate and a button's skin are no panels.
    panel.setSightRole(SightRole::TextPlate);
    const Ref<Button> button = addButton(mBoard.get(), {90, 95});
    EXPECT_THAT(texts(), ElementsAre(text));

    // The darkness behind a popup hides all that it lies over.
    const Ref<Quad> darkness = make<Quad>(640, 360);
    darkness->setAlpha(0.7);
    mBoard->addChild(darkness);
    EXPECT_THAT(texts(), IsEmpty());
}

TEST_F(SightTest, ACoverHidesOnlyWhatItsClipsLeaveOfIt) {
    addText(*mBoard);
    const Rect text = texts().front();
    const auto clippedTo = [&](const Rect& clip) {
        const Ref<Sprite> list = make<Sprite>();
        list->setClipRect(clip);
        mBoard->addChild(list);
        return list;
    };
    struct Case {
        const char* what;
        Rect clip;
        /// A darkness over the whole stage, else a panel over all of the text, before the clip cuts either.
        bool darkness;
        bool hidesIt;
    };
    for (const Case& c : {
             Case{"a panel scrolled wholly out of a list's clip", {0, 0, 640, 80}, false, false},
             Case{"a panel that a list's clip cuts to its top", {0, 0, 640, 105}, false, false},
             Case{"a panel that a list's clip leaves whole around the text", {80, 80, 100, 50}, false, true},
             Case{"a darkness clipped to a corner", {0, 0, 50, 50}, true, false},
             Case{"a darkness clipped to the text's part of the stage", {90, 90, 60, 30}, true, true},
         }) {
        SCOPED_TRACE(c.what);
        const Ref<Sprite> list = clippedTo(c.clip);
        if (c.darkness) {
            list->addChild(make<Quad>(640, 360));
        } else {
            addPanel(*list, {90, 90, 60, 30});
        }
        EXPECT_EQ(texts().empty(), c.hidesIt);
        // A darkness hides faces and buttons too, as a frame does; a plain panel only texts.
        EXPECT_EQ(Sight(*mBoard, {0, 0, 640, 360}).hides(text, 0, INT_MAX, nullptr, false), c.darkness && c.hidesIt);
        list->removeFromParent();
    }
}

TEST_F(SightTest, AWindowsFrameHidesWhatLiesUnderItAndWordsInAPictureAreReadAsText) {
    mPicture->setMarks({.words = {{10, 5, 20, 10}}});
    const Ref<Image> button = make<Image>(mPicture.get());
    button->setPosition(300, 200);
    button->setScale(2);
    mBoard->addChild(button);
    EXPECT_THAT(texts(), ElementsAre(Rect{320, 210, 40, 20}));

    const Ref<Sprite> window = make<Sprite>();
    window->setSightRole(SightRole::Window);
    mBoard->addChild(window);
    addPanel(*window, {290, 190, 100, 60});
    addText(*window).setPosition(300, 200);
    ASSERT_EQ(texts().size(), 1U);
    EXPECT_EQ(texts().front().y, 200);
    // Unlike a plain panel, it hides faces and buttons too, within its edges only.
    const Sight sight(*mBoard, {0, 0, 640, 360});
    EXPECT_TRUE(sight.hides({320, 210, 40, 20}, 0, INT_MAX, nullptr, false));
    EXPECT_FALSE(sight.hides({360, 210, 40, 20}, 0, INT_MAX, nullptr, false));
}

} // namespace
} // namespace engine
