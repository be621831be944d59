#include "tools/tour/LayoutCheck.h"
#include "Globals.h"
#include "engine/controls/Button.h"
#include "engine/controls/Callout.h"
#include "engine/controls/Control.h"
#include "engine/controls/Label.h"
#include "engine/controls/ScrollContainer.h"
#include "engine/data/Files.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/NineSliceImage.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "framework/DefDataManager.h"
#include "framework/ui/popups/PopupBase.h"
#include "game/ui/Pictures.h"
#include "game/ui/battle/ValueModifiedNotifier.h"
#include "game/ui/notifications/NotificationAchievementComplete.h"
#include "game/ui/widgets/CmpPlatedLabel.h"
#include "tests/support/engine/TemporaryDirectory.h"
#include "tests/support/game/GameDriver.h"

#include <gmock/gmock.h>

namespace runevale {
namespace {

using ::testing::Contains;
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

    Button& addButton(std::string_view label, const Rect& area, Sprite& parent) {
        Ref<Button> button = make<Button>();
        button->setLabel(label);
        button->setPosition(area.x, area.y);
        button->setSize(area.width, area.height);
        parent.addChild(button);
        return *button;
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

TEST_F(LayoutCheckTest, FindsAHeadPaintedOverATextEvenWhereOnlyItsEarsCoverIt) {
    // Only the top of the head reaches the text, which could stand over it unfaulted.
    addText("Gems earned", {230, 192});
    Ref<Image> figure = make<Image>(themePicture(FACE_PICTURE));
    figure->setPosition(200, 200);
    mBoard->addChild(figure);
    EXPECT_THAT(faults(), ElementsAre(AllOf(HasSubstr("the head around the face of icon_gem_large (200,200 60x40)"),
                                            HasSubstr("lies over the text \"Gems earned\""))));
}

TEST_F(LayoutCheckTest, FindsButtonsOnTopOfEachOtherOrOverAPanelOfAnotherPart) {
    // A panel with a button of its own that reaches past its edge, and one that hides the button whose place it takes.
    Ref<Sprite> shop = make<Sprite>();
    mBoard->addChild(shop);
    shop->addChild(make<NineSliceImage>(themePicture("icon_equipped"), NineSliceImage::Borders{0, 0, 0, 0}, 200, 100));
    addButton("BUY", {150, 70, 80, 40}, *shop);
    addButton("", {500, 200, 30, 30}, *mBoard);
    addButton("EXIT HELP", {495, 195, 40, 40}, *mBoard);
    // A badge's soft plate is part of its text, and may reach a neighbouring button.
    Ref<CmpPlatedLabel> badge = make<CmpPlatedLabel>("NEW", "DescriptionSmallLabel", CmpPlatedLabel::BADGE_MARGINS);
    badge->setPosition(482, 190);
    mBoard->addChild(badge);
    EXPECT_THAT(faults(), IsEmpty());

    addButton("CLOSE", {210, 90, 40, 30}, *mBoard);
    EXPECT_THAT(faults(), ElementsAre(HasSubstr("\"CLOSE\" (210,90 40x30) overlaps the button \"BUY\"")));
    shop->setX(240);
    EXPECT_THAT(faults(), ElementsAre(HasSubstr("\"CLOSE\" (210,90 40x30) overlaps a panel (240,0 200x100)")));
    // Painted over the button, the panel hides it as much.
    mBoard->setChildIndex(shop.get(), mBoard->numChildren() - 1);
    EXPECT_THAT(faults(),
                ElementsAre(HasSubstr("a panel (240,0 200x100) overlaps the button \"CLOSE\" (210,90 40x30)")));
}

TEST_F(LayoutCheckTest, AWindowsFrameHidesWhatLiesUnderItAndAPanelTheTextsWhollyUnderIt) {
    addText("Score", {100, 100});
    addText("Hidden", {320, 60});
    PopupBase& popup = addPopup({300, 50, 200, 100});
    addText("Title", {20, 10}, &popup);
    EXPECT_THAT(faults(), IsEmpty());

    // A plate of the popup's own, beside its frame, that leaves the score in sight hides nothing.
    Ref<NineSliceImage> plate =
        make<NineSliceImage>(themePicture("icon_equipped"), NineSliceImage::Borders{0, 0, 0, 0}, 30, 25);
    plate->setPosition(-210, 45);
    popup.addChild(plate);
    addText("Window size", {-200, 50}, &popup);
    EXPECT_THAT(faults(), ElementsAre(HasSubstr("\"Window size\" (99,100 94x17) overlaps the text \"Score\"")));
    // Grown to lie over all of it, the plate hides the score from the eye, and from the check.
    plate->setWidth(80);
    EXPECT_THAT(faults(), IsEmpty());
    // A button's skin in its place hides no text.
    plate->removeFromParent(true);
    Button& button = addButton("", {-210, 45, 80, 25}, popup);
    popup.setChildIndex(&button, popup.numChildren() - 2);
    EXPECT_THAT(faults(), ElementsAre(HasSubstr("\"Window size\" (99,100 94x17) overlaps the text \"Score\"")));
}

TEST_F(LayoutCheckTest, ABannersFrameHidesTheButtonsUnderItAndCutsTheTextsThatReachOutOfIt) {
    // The top of a battle's HUD, where a banner comes down over a button and over the hero's hit points in part.
    addButton("", {120, 10, 40, 40}, *mBoard);
    addText("100/100", {60, 10});
    const Ref<NotificationAchievementComplete> banner =
        make<NotificationAchievementComplete>(Globals::GameData->getAchievementDef(9));
    banner->setX(85);
    mBoard->addChild(banner);

    EXPECT_THAT(faults(), IsEmpty());
    EXPECT_THAT(cutTexts(), ElementsAre(AllOf(HasSubstr("the text \"100/100\""), HasSubstr("(85,0 310x68)"))));
}

TEST_F(LayoutCheckTest, FindsAPictureBesideACalloutOverWhatItPointsAtOrItsArrow) {
    Button& target = addButton("", {100, 150, 40, 40}, *mBoard);
    // Sized as a control, its box leaves out what reaches out of it.
    Ref<Control> content = make<Control>();
    content->setSize(200, 60);
    // The hero who stands beside a hint, reaching out of its left edge towards the target.
    Ref<Image> hero = make<Image>(themePicture(FACE_PICTURE));
    content->addChild(hero);
    const Ref<Callout> callout = Callout::show(content, &target, {.side = CalloutSide::Right});
    mBoard->addChild(callout);
    mGame.step();
    const auto standOn = [&](const Rect& area) {
        const Rect painted = hero->texture()->paintedArea();
        const Point at = content->globalToLocal(area.center());
        hero->setPosition(at.x - painted.center().x, at.y - painted.center().y);
    };
    standOn(*callout->arrowBounds());
    EXPECT_THAT(faults(), Contains(HasSubstr("beside a callout lies over its arrow (140,157 16x26)")));
    standOn(target.boundsIn(nullptr));
    EXPECT_THAT(faults(), ElementsAre(HasSubstr("beside a callout lies over what it points at (100,150 40x40)")));

    // Turned round to the frame's right, he leaves both in sight.
    hero->setPosition(210, 0);
    EXPECT_THAT(faults(), IsEmpty());
}

TEST_F(LayoutCheckTest, LetsTheNeighbouringPagesOfAListRunOffTheStageButNotThePageInView) {
    Ref<ScrollContainer> pages = make<ScrollContainer>(ScrollContainer::Axis::Horizontal);
    pages->setClipContent(false);
    pages->setSize(200, 100);
    pages->setPosition(stage().stageWidth() - 210, 100);
    mBoard->addChild(pages);
    addText("Next page", {202, 10}, pages.get());
    EXPECT_THAT(faults(), IsEmpty());

    addText("A line too long for its page", {120, 40}, pages.get());
    EXPECT_THAT(faults(),
                ElementsAre(AllOf(HasSubstr("\"A line too long for its page\""), HasSubstr("reaches off the stage"))));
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
