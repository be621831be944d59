/*
 * Checks when controls are initialised and drawn, how a label measures itself, and how
 * ScreenNavigator builds and drops its screens. Probe counts its calls and runs OnDraw in the
 * middle of a draw, so that a test can interfere there. Drawing waits for a frame, so the tests
 * invalidate first and then step the driver.
 */
#include "engine/controls/Label.h"
#include "engine/controls/ScreenNavigator.h"
#include "engine/data/Error.h"
#include "engine/runtime/KeyCode.h"
#include "tests/engine/controls/ControlsFixture.h"

namespace engine {
namespace {

using ControlTest = ControlsFixture;

class Probe : public Screen {
public:
    std::string Title;
    std::string TitleAtInitialize;
    int Initializations = 0;
    int Draws = 0;
    // Left unset by several tests, so draw relies on an empty callback doing nothing.
    Callback<> OnDraw;

protected:
    void initialize() override {
        ++Initializations;
        // Kept to show whether the navigator had configured the screen before it was initialised.
        TitleAtInitialize = Title;
        setBackKeyHandler({this, [this] { dispatchEventWith(Event::COMPLETE); }});
    }
    void draw() override {
        ++Draws;
        OnDraw();
    }
};

TEST_F(ControlTest, InitialisesOnceWhenAddedAndDrawsOncePerFrameAfterInvalidation) {
    const auto probe = stage().add<Probe>();
    EXPECT_EQ(probe->Initializations, 1);
    EXPECT_EQ(probe->Draws, 0);

    probe->invalidate();
    driver.step(3);
    EXPECT_EQ(probe->Draws, 1);

    probe->invalidate();
    // Off the stage the pending draw does not happen; it comes once the probe is back, without a
    // second initialisation.
    probe->removeFromParent();
    driver.step();
    EXPECT_EQ(probe->Draws, 1);
    stage().addChild(probe);
    driver.step();
    EXPECT_EQ(probe->Draws, 2);
    EXPECT_EQ(probe->Initializations, 1);
}

TEST_F(ControlTest, ParentDrawsBeforeTheChildItResizes) {
    const auto parent = stage().add<Probe>();
    const auto child = parent->add<Probe>();
    driver.step();
    parent->OnDraw = {this, [&] { child->setWidth(50); }};

    // The child is invalidated first on purpose. Drawn in that order it would draw again after the
    // parent resized it, making 3 draws with the one from the step above instead of 2.
    child->invalidate();
    parent->invalidate();
    driver.step();

    EXPECT_EQ(child->Draws, 2);
    EXPECT_FALSE(child->isInvalid());
}

TEST_F(ControlTest, DrawThatThrowsOrInvalidatesItselfHoldsNoOtherControlUp) {
    driver.allowErrors();
    const auto faulty = stage().add<Probe>();
    const auto restless = stage().add<Probe>();
    const auto sound = stage().add<Probe>();
    faulty->OnDraw = {this, [] { throw Error("broken"); }};
    restless->OnDraw = {this, [&] { restless->invalidate(); }};

    driver.step(2);

    // Two frames but one error: a control whose draw threw is not drawn again on the next frame.
    EXPECT_EQ(driver.errors().size(), 1U);
    EXPECT_EQ(sound->Draws, 1);
}

TEST_F(ControlTest, LabelMeasuresAtOnceAndKeepsItsAlignmentUnderAnotherFormat) {
    const auto label = make<Label>("AAA AA", "Right");
    EXPECT_EQ(label->width(), 60);

    label->wrapTo(40);
    label->setScale(0.5);
    label->setTextFormat({label->textFormat().font, BLACK});

    // Wrapped at 40 the text takes two lines of 12, and half scale makes that 20 x 12. ownHeight
    // leaves the scale out and stays 24.
    EXPECT_EQ(label->bounds(), (Rect{0, 0, 20, 12}));
    EXPECT_EQ(label->ownHeight(), 24);
    EXPECT_EQ(label->textFormat().align, Align::Right);
    EXPECT_THROW(label->setStyleName("Misspelt"), Error);
}

TEST_F(ControlTest, NavigatorBuildsConfiguresAndDisposesAScreenForEachVisit) {
    const auto navigator = stage().add<ScreenNavigator>();
    navigator->addScreen<Probe>("menu", {{"showOptions", "options"}});
    navigator->addScreen<Probe>("options", {{"complete", "menu"}}, [](Probe& screen) { screen.Title = "Options"; });
    navigator->showScreen("menu");
    const WeakRef<Screen> firstMenu = navigator->activeScreen();

    firstMenu->dispatchEventWith("showOptions");
    EXPECT_FALSE(firstMenu);
    EXPECT_EQ(driver.find<Probe>()->TitleAtInitialize, "Options");

    // The probe's back key handler dispatches COMPLETE, which the "options" entry maps to "menu".
    driver.pressKey(KeyCode::BACK);
    EXPECT_EQ(navigator->activeScreenName(), "menu");
    EXPECT_EQ(navigator->numChildren(), 1);
    EXPECT_THROW(navigator->showScreen("nowhere"), Error);
}

} // namespace
} // namespace engine
