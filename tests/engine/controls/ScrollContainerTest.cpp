/*
 * Drives scroll containers, a paged strip and a list through simulated touches, wheel turns and
 * keys, then compares positions with sums worked out from the layout. Movement plays out over
 * stage time, so a test has to advance the driver before it reads a settled position. Most tests
 * share one grid whose content is 279 taller than its view, which makes 279 the furthest scroll
 * position.
 */
#include "engine/controls/List.h"
#include "engine/controls/PageIndicator.h"
#include "engine/runtime/KeyCode.h"
#include "tests/engine/controls/ControlsFixture.h"

namespace engine {
namespace {

class ScrollTest : public ControlsFixture {
protected:
    /// 200 x 100, showing 30 buttons in three columns of ten rows: 379 high.
    static Ref<ScrollContainer> addGrid() {
        const auto grid = stage().add<ScrollContainer>();
        grid->setSize(200, 100);
        // Three columns take 3 * 60 + 2 * 4 = 188 of the 200; a fourth would need 252. Ten rows
        // take 10 * 30 + 9 * 7 + 2 * 8 = 379.
        grid->setLayout({.flow = Layout::Flow::TiledRows, .gapX = 4, .gapY = 7, .paddingY = 8});
        for (int i = 0; i < 30; ++i) {
            grid->add<Button>();
        }
        return grid;
    }
};

TEST_F(ScrollTest, TilesAreCentredAndScrollingIsClampedToThem) {
    const auto grid = addGrid();
    grid->scrollTo(1000, 0.35);
    // Child 4 is the second tile of the second row: x is (200 - 188) / 2 + 64 = 70 and y is 8 + 37
    // = 45. Later tests press it at (100, 60).
    EXPECT_EQ(grid->getChildAt(4)->bounds(), (Rect{70, 45, 60, 30}));
    EXPECT_TRUE(grid->isScrolling());

    driver.advance(0.4);
    EXPECT_EQ(grid->scrollPosition(), 279);
    EXPECT_EQ(grid->bounds(), (Rect{0, 0, 200, 100}));
    EXPECT_FALSE(driver.reachablePoint(grid->getChildAt(0)));
    EXPECT_TRUE(driver.reachablePoint(grid->getChildAt(29)));

    grid->removeChildren(true);
    driver.step();
    EXPECT_EQ(grid->scrollPosition(), 0);
}

TEST_F(ScrollTest, DragTakesThePressFromAButtonAndThrowsTheContent) {
    const auto grid = addGrid();
    const int& triggers = count(grid->getChildAt(4), Event::TRIGGERED);
    const int& starts = count(grid, ScrollContainer::SCROLL_START);
    const int& completions = count(grid, ScrollContainer::SCROLL_COMPLETE);

    // Three units of movement still count as a tap, so the button triggers and no scroll starts.
    driver.drag({100, 60}, {100, 57});
    EXPECT_EQ(triggers, 1);
    EXPECT_EQ(starts, 0);

    driver.drag({100, 60}, {100, 10}, 0.15);
    driver.advance(1);
    EXPECT_EQ(triggers, 1);
    // The finger moved just 50, so a position beyond 100 shows that the content glided on after
    // the release.
    EXPECT_GT(grid->scrollPosition(), 100);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(ScrollTest, TapThatCatchesAGlidePressesNothing) {
    const auto grid = addGrid();
    grid->scrollTo(279, 20);
    const int& triggers = count(grid->getChildAt(4), Event::TRIGGERED);

    driver.tap(Point{100, 60});
    driver.advance(1);

    EXPECT_EQ(triggers, 0);
    // The glide was to last 20 seconds. Staying under 5 a second after the tap shows that the
    // touch stopped it, and the button under the finger must not trigger.
    EXPECT_LT(grid->scrollPosition(), 5);
    EXPECT_FALSE(grid->isScrolling());
}

TEST_F(ScrollTest, WheelNotchesAddUpAndTheBarCanBeDragged) {
    const auto grid = addGrid();
    grid->setShowScrollBar(true);
    driver.step();

    driver.wheel({100, 50}, -1);
    // Sent before the first notch's glide has run, so it must add to that glide's target rather
    // than to the current position: 50 + 50 = 100.
    driver.wheel({100, 50}, -1);
    driver.advance(0.5);
    EXPECT_EQ(grid->scrollPosition(), 100);

    driver.drag({195, 40}, {195, 300});
    EXPECT_EQ(grid->scrollPosition(), 279);
}

TEST_F(ScrollTest, ArrowKeysGlideAStepAndPageKeysAViewUpToTheEdges) {
    const auto grid = addGrid();
    grid->setArrowStep(20);
    const auto press = [&](int key, int times = 1) {
        for (int time = 0; time < times; ++time)
            EXPECT_TRUE(grid->scrollByKey(key)) << key;
        driver.advance(0.5);
        return grid->scrollPosition();
    };

    EXPECT_EQ(press(KeyCode::DOWN, 2), 40);
    EXPECT_EQ(press(KeyCode::PAGE_DOWN), 140);
    // From 140, two views would reach 340, so the position stops at 279. Likewise three views up
    // from 259 stop at 0.
    EXPECT_EQ(press(KeyCode::PAGE_DOWN, 2), 279);
    EXPECT_EQ(press(KeyCode::UP), 259);
    EXPECT_EQ(press(KeyCode::PAGE_UP, 3), 0);
    // A vertical container leaves the sideways key unhandled, so the caller can use it for
    // something else.
    EXPECT_FALSE(grid->scrollByKey(KeyCode::LEFT));

    grid->removeChildren(true);
    EXPECT_FALSE(grid->scrollByKey(KeyCode::DOWN)) << "with nothing to scroll";
}

TEST_F(ScrollTest, PagesSnapAndFollowAnIndicatorThatEchoesThem) {
    const auto strip = stage().add<ScrollContainer>(ScrollContainer::Axis::Horizontal);
    strip->setSize(300, 100);
    strip->setSnapToPages(true);
    strip->setLayout({.flow = Layout::Flow::Row});
    for (int i = 0; i < 3; ++i) {
        strip->add<Quad>(300, 100);
    }
    const auto dots = stage().add<PageIndicator>(3);
    dots->setY(200);
    strip->addEventListener(ScrollContainer::SCROLL, {this, [&] { dots->setSelectedIndex(strip->pageIndex()); }});
    // The two listeners form a loop: scrolling selects a dot, and the dot's change asks the strip
    // to scroll. The strip must not let that echo pull it away from the finger.
    dots->addEventListener(Event::CHANGE, {this, [&] { strip->scrollToPage(dots->selectedIndex(), 0.5); }});
    const auto settledPosition = [&] { return driver.advance(1), strip->scrollPosition(); };

    // A slow drag of 60 is under half a page and falls back; the same distance in 0.1 seconds
    // counts as a flick and turns the page.
    driver.drag({280, 50}, {220, 50}, 2);
    EXPECT_EQ(settledPosition(), 0);
    driver.drag({280, 50}, {220, 50}, 0.1);
    EXPECT_EQ(settledPosition(), 300);
    driver.drag({280, 50}, {80, 50}, 3);
    EXPECT_EQ(dots->selectedIndex(), 2);
    // The slow drag of 200 from 300 leaves the strip near 500, which is nearer page 2 than page 1.
    // The dot has changed already, while the strip has yet to settle at 600.
    EXPECT_LT(strip->scrollPosition(), 550);
    EXPECT_EQ(settledPosition(), 600);
    driver.tap(Point{10, 210});
    EXPECT_EQ(settledPosition(), 0);
}

TEST_F(ScrollTest, ListStacksRowsOfTheirOwnHeightsAtItsWidth) {
    struct Row : ItemRenderer<double> {
        void draw() override { setHeight(data()); }
    };
    const auto list = stage().add<List>(2);
    list->setSize(200, 100);
    list->setItems<Row>(std::vector<double>{90, 20, 50});

    // The rows and two gaps take 90 + 2 + 20 + 2 + 50 = 164, which is 64 more than the view. The
    // last row starts at 90 + 2 + 20 + 2 = 114.
    EXPECT_EQ(list->maxScrollPosition(), 64);
    EXPECT_EQ(list->getChildAt(2)->bounds(), (Rect{0, 114, 200, 50}));
}

} // namespace
} // namespace engine
