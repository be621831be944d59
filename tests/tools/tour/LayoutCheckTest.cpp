#include "tools/tour/LayoutCheck.h"
#include "engine/controls/Label.h"
#include "engine/data/Files.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/NineSliceImage.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "framework/ui/popups/PopupBase.h"
#include "game/ui/Pictures.h"
#include "game/ui/battle/ValueModifiedNotifier.h"
#include "tests/support/engine/TemporaryDirectory.h"
#include "tests/support/game/GameDriver.h"

#include <gmock/gmock.h>

namespace runevale {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr const char* FACE_PICTURE = "icon_gem_large";

/// A board of its own on the title screen's stage, which the check surveys alone.
class LayoutCheckTest : public ::testing::Test {
protected:
    LayoutCheckTest() {
        writeFile(mFolder.path() / "faces.txt", asBytes(fmt::format("{}\t0 0 60 40\n", FACE_PICTURE)));
        mFaces = FaceTable::load(mFolder.path() / "faces.txt");
        mBoard = make<Sprite>();
        stage().addChild(mBoard);
    }

    Label& addText(std::string_view text, Point at, Sprite* parent = nullptr) {
        Ref<Label> label = make<Label>(text);
        label->setPosition(at.x, at.y);
        (parent ? parent : mBoard.get())->addChild(label);
        return *label;
    }

    /// A popup whose frame fills `area`.
    PopupBase& addPopup(const Rect& area) {
        Ref<PopupBase> popup = make<PopupBase>();
        popup->setPosition(area.x, area.y);
        popup->addChild(make<NineSliceImage>(themePicture("icon_equipped"), NineSliceImage::Borders{0, 0, 0, 0},
                                             area.width, area.height));
        mBoard->addChild(popup);
        return *popup;
    }

    std::vector<std::string> faults() {
        mGame.step();
        return LayoutCheck(mFaces).faults(*mBoard, stageArea());
    }

    std::vector<std::string> cutTexts() {
        mGame.step();
        return LayoutCheck(mFaces).cutTexts(*mBoard, stageArea());
    }

    static Rect stageArea() { return {0, 0, stage().stageWidth(), stage().stageHeight()}; }

    GameDriver mGame{Edition::Desktop};
    TemporaryDirectory mFolder;
    FaceTable mFaces;
    Ref<Sprite> mBoard;
};

TEST_F(LayoutCheckTest, FindsTextsOnTopOfEachOtherUnlessACoverLiesBetween) {
    addText("Alpha", {100, 100});
    addText("Beta", {300, 100});
    EXPECT_THAT(faults(), IsEmpty());

    addText("Gamma", {104, 102});
    EXPECT_THAT(faults(),
                ElementsAre(AllOf(HasSubstr("the text \"Gamma\""), HasSubstr("overlaps the text \"Alpha\""))));

    // The darkness behind a popup hides what lies below it.
    Ref<Quad> darkness = make<Quad>(stage().stageWidth(), stage().stageHeight(), BLACK);
    darkness->setAlpha(0.7);
    mBoard->addChildAt(darkness, 2);
    EXPECT_THAT(faults(), IsEmpty());
}

TEST_F(LayoutCheckTest, FindsATextThatReachesOffTheStageButNotOneWhollyOutOfSight) {
    addText("Leaning out", {stage().stageWidth() - 20, 100});
    addText("Parked away", {-500, 100});
    EXPECT_THAT(faults(), ElementsAre(HasSubstr("\"Leaning out\"")));
}

TEST_F(LayoutCheckTest, FindsATextOverAFaceButLetsAHitsNumberJumpOutOfIt) {
    Ref<Image> figure = make<Image>(themePicture(FACE_PICTURE));
    figure->setPosition(200, 200);
    mBoard->addChild(figure);
    Juggler clock;
    Ref<ValueModifiedNotifier> hit = make<ValueModifiedNotifier>(clock);
    mBoard->addChild(hit);
    hit->setModifyHpEnemy(-14);
    hit->startPhysics();
    hit->setPosition(200, 196);
    EXPECT_THAT(faults(), IsEmpty());

    // A plate of the screen's own, unlike a popup's or a callout's frame, does not hide the face from the check.
    Ref<NineSliceImage> plate =
        make<NineSliceImage>(themePicture("icon_equipped"), NineSliceImage::Borders{0, 0, 0, 0}, 70, 20);
    plate->setPosition(226, 218);
    mBoard->addChild(plate);
    addText("Guesses", {230, 220});
    EXPECT_THAT(faults(), ElementsAre(HasSubstr("lies over the face of icon_gem_large (200,210 60x30)")));
}

TEST_F(LayoutCheckTest, CountsTheTextsThatAFrameCutsButNotThoseItHidesWholeOrThatLieOnIt) {
    addText("Cut", {100, 100});
    addText("Hidden", {300, 100});
    addText("Free", {100, 250});
    PopupBase& popup = addPopup({110, 60, 300, 100});
    addText("Reaching out of its window", {250, 10}, &popup);
    // A plate in the popup is no frame.
    Ref<NineSliceImage> plate =
        make<NineSliceImage>(themePicture("icon_equipped"), NineSliceImage::Borders{0, 0, 0, 0}, 60, 30);
    plate->setPosition(0, 185);
    popup.addChild(plate);

    EXPECT_THAT(cutTexts(), ElementsAre(AllOf(HasSubstr("the text \"Cut\""), HasSubstr("(110,60 300x100)"))));
    // A cut text is only counted.
    EXPECT_THAT(faults(), IsEmpty());
}

} // namespace
} // namespace runevale
