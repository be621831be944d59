#include "engine/controls/Callout.h"
#include "engine/controls/Label.h"
#include "engine/display/NineSliceImage.h"
#include "tests/engine/controls/ControlsFixture.h"

namespace engine {
namespace {

using CalloutTest = ControlsFixture;

/// Makes a callout of 100 x 50, which stands 10 from its origin.
Ref<Quad> content() {
    return make<Quad>(90, 40);
}

TEST_F(CalloutTest, StandsOnItsSideOrOnOneWithRoomAndKeepsInsideTheMargin) {
    struct Case {
        Point origin;
        CalloutSide side;
        double margin;
        Point expected;
        CalloutLean lean = CalloutLean::None;
    };
    for (const Case& c : std::initializer_list<Case>{
             {{300, 150}, CalloutSide::Up, 8, {280, 90}},
             {{300, 150}, CalloutSide::Left, 8, {190, 140}},
             {{300, 150}, CalloutSide::Right, 8, {370, 140}},
             {{300, 150}, CalloutSide::Any, 8, {280, 190}},
             {{300, 300}, CalloutSide::Any, 8, {280, 240}},
             {{0, 150}, CalloutSide::Down, 8, {8, 190}},
             {{580, 0}, CalloutSide::Down, 52, {488, 52}},
             // Leaning, it has the middle of its arrow, 14 from its end, over the origin's centre.
             {{300, 150}, CalloutSide::Up, 8, {244, 90}, CalloutLean::Start},
             {{300, 150}, CalloutSide::Right, 8, {370, 151}, CalloutLean::End},
             {{0, 150}, CalloutSide::Up, 8, {8, 90}, CalloutLean::Start}}) {
        Callout::setStageMargin(c.margin);
        const auto callout = Callout::show(content(), addButton(&stage(), c.origin), {.side = c.side, .lean = c.lean});
        EXPECT_EQ(callout->bounds(), (Rect{c.expected.x, c.expected.y, 100, 50}));
    }
}

TEST_F(CalloutTest, OnRequestTurnsOverRatherThanCoverItsOriginAndKeepsMarginsOfItsOwn) {
    for (const bool keepsOriginClear : {false, true}) {
        const auto low = Callout::show(content(), addButton(&stage(), {300, 300}),
                                       {.side = CalloutSide::Down, .keepsOriginClear = keepsOriginClear});
        EXPECT_EQ(low->bounds(), keepsOriginClear ? (Rect{280, 240, 100, 50}) : (Rect{280, 302, 100, 50}));
        EXPECT_EQ(low->arrowTip().has_value(), keepsOriginClear);
    }
    const auto atTheEdge = Callout::show(content(), addButton(&stage(), {0, 150}),
                                         {.side = CalloutSide::Down, .stageMargins = CalloutMargins{2, 8, 8, 8}});
    EXPECT_EQ(atTheEdge->bounds(), (Rect{2, 190, 100, 50}));
}

TEST_F(CalloutTest, OneThatMayChooseItsSideTakesTheFirstThatLeavesAnAreaInSight) {
    const auto origin = addButton(&stage(), {300, 150});
    const auto below = Callout::show(content(), origin, {.keepsClearOf = Rect{250, 200, 100, 30}});
    EXPECT_EQ(below->bounds(), (Rect{280, 90, 100, 50}));
    // Where the area lies on every side, the roomiest one serves.
    const auto around = Callout::show(content(), origin, {.keepsClearOf = Rect{0, 0, 640, 360}});
    EXPECT_EQ(around->bounds(), (Rect{280, 190, 100, 50}));
}

TEST_F(CalloutTest, OnRequestLeavesEachTextBeneathItWholeWhereItsArrowStillReachesTheOrigin) {
    struct Case {
        CalloutSide side;
        /// Where a text lies.
        Point text;
        const char* letters;
        bool keepsTextsWhole;
        Rect expected;
        std::optional<Rect> overhang = {};
        std::optional<double> overhangTop = {};
    };
    // Over the origin's centre at 330, the frame of 100 may begin anywhere from 244 to 316.
    for (const Case& c : std::initializer_list<Case>{
             // Left in sight rather than covered, for that is nearer.
             {CalloutSide::Up, {372, 100}, "AAA", true, {272, 90, 100, 50}},
             {CalloutSide::Up, {372, 100}, "AAA", false, {280, 90, 100, 50}},
             // Nor may what reaches out of it lie on the text, unless the frame covers that.
             {CalloutSide::Up, {372, 100}, "AAA", true, {302, 90, 100, 50}, Rect{100, 0, 10, 50}},
             // What reaches out above it passes over the text, unless it keeps below a line and so steps down onto it.
             {CalloutSide::Up, {372, 100}, "AAA", true, {272, 90, 100, 50}, Rect{100, -40, 10, 20}},
             {CalloutSide::Up, {372, 100}, "AAA", true, {302, 90, 100, 50}, Rect{100, -40, 10, 20}, 95},
             // Covered whole, where leaving it in sight would take the arrow off the origin.
             {CalloutSide::Up, {340, 100}, "AAAAAA", true, {300, 90, 100, 50}},
             // Too wide for either, it is left cut by one that must stand above; one that may stand on any side leaves
             // below, where it would cut it, for above.
             {CalloutSide::Down, {250, 195}, "AAAAAAAAAAAAAAAAAA", true, {280, 190, 100, 50}},
             {CalloutSide::Any, {250, 195}, "AAAAAAAAAAAAAAAAAA", true, {280, 90, 100, 50}}}) {
        const auto text = make<Label>(c.letters);
        text->setPosition(c.text.x, c.text.y);
        stage().addChild(text);
        const auto callout = Callout::show(content(), addButton(&stage(), {300, 150}),
                                           {.side = c.side,
                                            .keepsTextsWhole = c.keepsTextsWhole,
                                            .overhang = c.overhang,
                                            .overhangTop = c.overhangTop});
        EXPECT_EQ(callout->bounds(), c.expected);
        text->removeFromParent();
        callout->close();
    }
}

Ref<Label> addText(const char* letters, Point position) {
    const auto text = make<Label>(letters);
    text->setPosition(position.x, position.y);
    stage().addChild(text);
    return text;
}

/// Beneath every place along the top of an origin at (300, 150), as a line of the board or a word of the HUD can be.
Ref<Label> addTextTooWideToLeaveWhole() {
    return addText("AAAAAAAAAAAAAAAAAA", {250, 95});
}

TEST_F(CalloutTest, OneThatKeepsTextsWholeLeavesAloneTheTextsOutOfSight) {
    // Beside a text in sight it stands at 272; one that nothing hides is left in sight, one out of sight is not.
    const auto place = [&](const std::function<void(Label&)>& hide) {
        const auto number = addText("AAA", {372, 100});
        hide(*number);
        const auto callout = Callout::show(content(), addButton(&stage(), {300, 150}),
                                           {.side = CalloutSide::Up, .keepsTextsWhole = true});
        const Rect frame = callout->bounds();
        callout->close();
        number->removeFromParent();
        return frame.x;
    };
    EXPECT_EQ(place([](Label&) {}), 272);
    // A list scrolled past it clips it away.
    EXPECT_EQ(place([](Label& number) {
                  const Ref<Sprite> list = make<Sprite>();
                  list->setClipRect(Rect{0, 0, 360, 360});
                  stage().addChild(list);
                  list->addChild(&number);
              }),
              280);
    // A panel painted over it hides it; a button's skin does not.
    const auto paintOver = [&](bool asButton) {
        return [&, asButton](Label&) {
            if (asButton) {
                addButton(&stage(), {365, 95});
                return;
            }
            const Ref<NineSliceImage> panel = theme.callout.frame.createImage();
            panel->setSize(50, 30);
            panel->setPosition(362, 95);
            stage().addChild(panel);
        };
    };
    EXPECT_EQ(place(paintOver(false)), 280);
    EXPECT_EQ(place(paintOver(true)), 272);
}

TEST_F(CalloutTest, OneThatKeepsTextsWholeStaysWhereItOpensWhateverPassesBeneathIt) {
    const auto wide = addTextTooWideToLeaveWhole();
    const auto number = addText("AAA", {372, 100});
    const auto callout =
        Callout::show(content(), addButton(&stage(), {300, 150}), {.side = CalloutSide::Up, .keepsTextsWhole = true});
    driver.step();
    const Rect opened{272, 90, 100, 50};
    ASSERT_EQ(callout->bounds(), opened);

    // A panel that comes over the number it leaves in sight, and a number that comes under its other edge.
    const Ref<NineSliceImage> panel = theme.callout.frame.createImage();
    panel->setSize(50, 30);
    panel->setPosition(362, 95);
    stage().addChildAt(panel, stage().getChildIndex(callout));
    driver.step();
    EXPECT_EQ(callout->bounds(), opened);
    panel->removeFromParent();
    number->setPosition(262, 100);
    driver.step();
    EXPECT_EQ(callout->bounds(), opened);
    wide->removeFromParent();
    number->removeFromParent();
    driver.step();
    EXPECT_EQ(callout->bounds(), opened);
}

TEST_F(CalloutTest, OneThatKeepsTextsWholeChoosesItsPlaceOnceAllBeneathItHasBeenLaidOut) {
    // A button built in the same moment has its label centred only as the frame is laid out.
    addButton(&stage(), {362, 98})->setLabel("AAA");
    const auto callout =
        Callout::show(content(), addButton(&stage(), {300, 150}), {.side = CalloutSide::Up, .keepsTextsWhole = true});
    driver.step();
    EXPECT_EQ(callout->bounds(), (Rect{277, 90, 100, 50}));
}

TEST_F(CalloutTest, ChoosesItsPlaceAgainOnlyWhenWhatItStandsBesideOrInChanges) {
    struct Open {
        Ref<Button> origin;
        Ref<Quad> content;
        Ref<Sprite> layer;
    };
    struct Case {
        const char* change;
        void (*make)(const Open&);
        Rect expected;
    };
    // Above an origin by the stage's right edge, it stands at (532, 90) in the room that the edge leaves.
    for (const Case& c : std::initializer_list<Case>{
             {"its origin moves", [](const Open& open) { open.origin->moveBy(0, 10); }, {532, 100, 100, 50}},
             {"its content grows", [](const Open& open) { open.content->setWidth(150); }, {472, 90, 160, 50}},
             {"its room shrinks", [](const Open&) { Callout::setStageMargin(20); }, {520, 90, 100, 50}},
             {"the stage shrinks",
              [](const Open&) {
                  stage().setStageSize({600, 360});
              },
              {492, 90, 100, 50}},
             // On the stage it keeps pointing at its origin.
             {"the layer that it stands in moves",
              [](const Open& open) { open.layer->moveBy(10, 10); },
              {532, 90, 100, 50}}}) {
        SCOPED_TRACE(c.change);
        Callout::setStageMargin(Callout::DEFAULT_STAGE_MARGIN);
        stage().setStageSize({640, 360});
        const Open open{addButton(&stage(), {560, 150}), content(), stage().add<Sprite>()};
        const auto callout =
            Callout::show(open.content, open.origin, {.side = CalloutSide::Up, .keepsTextsWhole = true});
        open.layer->addChild(callout);
        driver.step();
        ASSERT_EQ(callout->boundsIn(nullptr), (Rect{532, 90, 100, 50}));

        c.make(open);
        driver.step();
        EXPECT_EQ(callout->boundsIn(nullptr), c.expected);
        callout->close();
    }
}

TEST_F(CalloutTest, ChoosesNoPlaceOnAFrameWhereNothingThatItStandsForHasChanged) {
    // Where every place cuts a text, as over the board, a number flies past beneath it.
    addTextTooWideToLeaveWhole();
    const auto number = addText("AAA", {200, 100});
    const auto callout =
        Callout::show(content(), addButton(&stage(), {300, 150}), {.side = CalloutSide::Up, .keepsTextsWhole = true});
    driver.step();
    const int placements = callout->numPlacements();
    for (int frame = 0; frame < 20; ++frame) {
        number->moveBy(10, 0);
        driver.step();
    }
    EXPECT_EQ(callout->numPlacements(), placements);
}

TEST_F(CalloutTest, FollowsItsOriginAlsoFromInsideAScaledLayerAndRevealsItself) {
    const auto origin = addButton(&stage(), {});
    const auto hidden = content();
    hidden->setVisible(false);
    const auto callout = Callout::show(hidden, origin, {.side = CalloutSide::Down});
    callout->setVisible(false);
    const auto layer = stage().add<Sprite>();
    layer->setPosition(40, 40);
    layer->setScale(0.5);
    layer->addChild(callout);

    origin->setPosition(300, 150);
    driver.step();

    EXPECT_EQ(callout->boundsIn(nullptr), (Rect{305, 185, 50, 25}));
    EXPECT_TRUE(hidden->isShowing());
}

TEST_F(CalloutTest, OutsideTouchClosesItAndOnlyAModalOneSwallowsThatTouch) {
    for (const bool modal : {false, true}) {
        const auto origin = addButton(&stage(), {});
        const int& triggers = count(origin, Event::TRIGGERED);
        const auto inside = content();
        const WeakRef<Callout> callout = Callout::show(inside, origin, {.modal = modal});
        const int& closings = count(callout, Event::CLOSE);

        driver.tap(inside);
        ASSERT_TRUE(callout);
        driver.tap(Point{30, 15});

        EXPECT_EQ(closings, 1);
        EXPECT_TRUE(inside->isDisposed());
        EXPECT_EQ(triggers, modal ? 0 : 1);
    }
}

TEST_F(CalloutTest, SurvivesTheTouchThatOpensItAndGoesWithItsOrigin) {
    const auto origin = stage().add<Quad>(50, 50);
    WeakRef<Callout> callout;
    origin->addEventListener(TouchEvent::TOUCH, {this, [&](TouchEvent& event) {
                                                     if (event.getTouch(origin, TouchPhase::Began)) {
                                                         callout = Callout::show(content(), origin);
                                                     }
                                                 }});
    driver.tap(origin);
    EXPECT_TRUE(callout);

    origin->dispose();
    driver.step();
    EXPECT_FALSE(callout);
}

TEST_F(CalloutTest, StickyOneWaitsForItsOwnerWhoMayKeepTheContent) {
    const auto origin = addButton(&stage(), {});
    const auto callout = Callout::show(content(), origin, {.closesOnOutsideTouch = false});
    origin->dispose();
    driver.tap(Point{600, 300});
    EXPECT_TRUE(callout->isShowing());

    const auto kept = callout->detachContent();
    callout->close();
    EXPECT_FALSE(kept->isDisposed());
}

} // namespace
} // namespace engine
