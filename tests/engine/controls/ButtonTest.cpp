/*
 * Sends simulated mouse, finger and key input to buttons, a check box, a tab bar, a slider and
 * focus rings, and checks the states, event counts and sizes that follow. The tests put their
 * controls on the shared stage, attach counters before the input, and read them afterwards. The
 * expected numbers rest on the theme's plain button being 60 x 30 and on letters 10 wide and 12
 * high.
 */
#include "engine/controls/CheckBox.h"
#include "engine/controls/FocusManager.h"
#include "engine/controls/PictureButton.h"
#include "engine/controls/Slider.h"
#include "engine/controls/TabBar.h"
#include "engine/runtime/KeyCode.h"
#include "tests/engine/controls/ControlsFixture.h"

namespace engine {
namespace {

using ButtonTest = ControlsFixture;
using FocusTest = ControlsFixture;
using testing::ElementsAre;

// The middle of a 60 x 30 button that stands at 0, 0.
constexpr Point ON_BUTTON{30, 15};
constexpr Point ELSEWHERE{300, 300};

TEST_F(ButtonTest, FollowsTheMouseAndTriggersOnlyWhenReleasedOverIt) {
    const auto button = addButton(&stage(), {});
    // A reference to a running counter, so it goes on rising as later input triggers the button.
    const int& triggers = count(button, Event::TRIGGERED);

    driver.moveTo(ON_BUTTON);
    EXPECT_EQ(button->state(), ButtonState::Hover);
    driver.moveTo(ELSEWHERE);
    EXPECT_EQ(button->state(), ButtonState::Up);
    driver.press(ON_BUTTON);
    EXPECT_EQ(button->state(), ButtonState::Down);
    // Leaving the button shows it as up although the mouse is still pressed, and the release out
    // there must not trigger it.
    driver.moveTo(ELSEWHERE);
    EXPECT_EQ(button->state(), ButtonState::Up);
    driver.release(ELSEWHERE);
    EXPECT_EQ(triggers, 0);

    driver.tap(ON_BUTTON);
    EXPECT_EQ(triggers, 1);
    EXPECT_THAT(sounds, ElementsAre("click"));
}

TEST_F(ButtonTest, HeldPressComesToNothingWhenInterrupted) {
    // Each entry breaks into a held press in its own way. The release then comes over the button's
    // old place, where an unbroken press would have triggered it.
    const std::map<std::string, std::function<void(Button&)>> interruptions{
        {"covered", [](Button&) { addOverlay(); }},
        {"disabled", [](Button& button) { button.setEnabled(false); }},
        {"hidden", [](Button& button) { button.setVisible(false); }},
        {"removed", [](Button& button) { button.removeFromParent(); }},
        {"stage stopped", [](Button&) { stage().stop(), stage().start(); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        const auto button = addButton(&stage(), {});
        const int& triggers = count(button, Event::TRIGGERED);
        driver.press(ON_BUTTON);
        interrupt(*button);
        driver.release(ON_BUTTON);
        EXPECT_EQ(triggers, 0) << name;
        EXPECT_NE(button->state(), ButtonState::Down) << name;
        // Takes away this round's button and overlay, so that the next round starts on an empty
        // stage.
        stage().removeChildren(true);
    }
}

TEST_F(ButtonTest, OfTwoFingersLiftedTogetherOnlyOneOpensItsDialog) {
    stage().setMultitouch(true);
    int dialogs = 0;
    const Callback<void(Event&)> open{this, [&] { ++dialogs, addOverlay(); }};
    addButton(&stage(), {})->addEventListener(Event::TRIGGERED, open);
    const auto picture = stage().add<PictureButton>(theme.buttonStyle("").up);
    picture->setX(100);
    picture->addEventListener(Event::TRIGGERED, open);

    driver.press(ON_BUTTON, 1);
    driver.press({130, 15}, 2);
    // Both lifts have to arrive together, so the first is posted ahead of the second finger's
    // release. The overlay opened by whichever is handled first must then cancel the other press,
    // as in the "covered" case above.
    driver.post(PointerInput::Action::Up, ON_BUTTON, 1);
    driver.release({130, 15}, 2);

    EXPECT_EQ(dialogs, 1);
}

TEST_F(ButtonTest, MayDisposeItsOwnDialogAndSceneInsideItsHandler) {
    driver.step();
    // The baseline is taken after a step, so that objects which the first frame makes or frees do
    // not count against the handler.
    const std::size_t objectsBefore = Object::liveCount();
    {
        // Plain pointers keep nothing alive, so an object left over at the end is held by the
        // engine and not by this test.
        Sprite* scene = stage().add<Sprite>();
        Sprite* dialog = scene->add<Sprite>();
        CheckBox* box = dialog->add<CheckBox>();
        FocusManager::open(dialog, {box});
        // The handler belongs to the dialog that it disposes, and the box inside is still
        // dispatching the event. The mouse move and the steps below give a leftover hold on the
        // box the chance to show.
        box->addEventListener(Event::TRIGGERED, {dialog, [=] { dialog->dispose(), scene->dispose(); }});
    }
    driver.tap(ON_BUTTON);
    driver.moveTo(ELSEWHERE);
    driver.step(2);

    EXPECT_EQ(stage().numChildren(), 0);
    EXPECT_EQ(Object::liveCount(), objectsBefore);
}

TEST_F(ButtonTest, LongLabelWidensTheButtonOrShrinksIntoTheWidthSet) {
    const auto button = addButton(&stage(), {});
    button->setLabel("AAAAAAAAAA");
    // Ten letters of 10 make 100, with 5 of padding at either end.
    EXPECT_EQ(button->width(), 110);

    button->setWidth(60);
    driver.step();
    // A width of 60 leaves 50 for a label of 100, so it is halved: the line of 12 becomes 6 high
    // and sits at (30 - 6) / 2 = 12.
    EXPECT_EQ(driver.findByText("AAAAAAAAAA")->bounds(), (Rect{5, 12, 50, 6}));
}

TEST_F(ButtonTest, PictureButtonKeepsItsAreaWhileShrunkAndItsTriggerBubbles) {
    const auto button = stage().add<PictureButton>(theme.buttonStyle("").up);
    button->setScaleWhenDown(0.5);
    // A child far larger than the picture must widen neither the button nor the area that takes
    // taps, so the tap at 100, 100 counts for nothing.
    button->add<Quad>(200, 200);
    const int& triggers = count(&stage(), Event::TRIGGERED);

    // Shrunk by half about its middle, the picture would span 15 to 45 and miss this point, yet
    // the release here still has to count.
    driver.tap(Point{1, 1});
    driver.tap(Point{100, 100});

    EXPECT_EQ(triggers, 1);
    EXPECT_EQ(button->width(), 60);
}

TEST_F(ButtonTest, CheckBoxReportsTheTapBeforeItFlips) {
    const auto box = stage().add<CheckBox>();
    std::vector<bool> seen;
    box->addEventListener(Event::TRIGGERED, {this, [&] { seen.push_back(box->isSelected()); }});

    driver.tap(box);
    driver.tap(box);

    // The handler sees the state from before the tap. Flipping first would give true, then false.
    EXPECT_THAT(seen, ElementsAre(false, true));
}

TEST_F(ButtonTest, TabBarKeepsOneTabSelectedAndATabMayRefuse) {
    const auto bar = stage().add<TabBar>("", 2);
    const std::array tabs{bar->addTab(), bar->addTab(), bar->addTab()};
    tabs[2]->addEventListener(Event::TRIGGERED, {this, [](Event& event) { event.preventDefault(); }});
    const int& changes = count(bar, Event::CHANGE);
    // Three tabs of 60 and two gaps of 2.
    EXPECT_EQ(bar->width(), 184);

    driver.tap(tabs[1]);
    // Tapping the selected tab again changes nothing, and the third tab prevents its own
    // selection, so one change is counted out of three taps.
    driver.tap(tabs[1]);
    driver.tap(tabs[2]);
    EXPECT_EQ(bar->selectedIndex(), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(tabs[1]->isSelected() && !tabs[0]->isSelected());

    // The refusal concerns taps, so code may still select the third tab. That counts as the second
    // change; the silent call adds none.
    bar->setSelectedIndex(2);
    bar->setSelectedIndexSilently(0);
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(tabs[0]->isSelected() && !tabs[2]->isSelected());
}

TEST_F(ButtonTest, SliderIsDraggedInStepsAndPagesTowardsAHeldFinger) {
    const auto slider = stage().add<Slider>(Slider::Range{.step = 0.01, .page = 0.05});
    // Moving 35.2 across gives 0.35, a whole number of steps, however far down the finger strays.
    driver.drag({5, 10}, {40.2, 200});
    EXPECT_EQ(slider->value(), 0.35);

    driver.press({90, 10});
    // The press pages once, from 0.35 to 0.4. Held, it pages on by 0.05 and stops at 0.8, where it
    // has reached the finger. The comparisons are exact, so the value must not gather rounding
    // errors from the additions.
    EXPECT_EQ(slider->value(), 0.4);
    driver.advance(2);
    driver.release({90, 10});
    EXPECT_EQ(slider->value(), 0.8);

    driver.drag({90, 10}, {600, 10});
    driver.advance(1);
    EXPECT_EQ(slider->value(), 1);
}

TEST_F(FocusTest, TabGoesRoundTheRingPastDisabledButtons) {
    const std::array ring{addButton(&stage(), {}), addButton(&stage(), {100, 0}), addButton(&stage(), {200, 0})};
    ring[1]->setEnabled(false);
    const auto focus = FocusManager::open(&stage(), {ring[0], ring[1], ring[2]});
    const int& triggers = count(ring[2], Event::TRIGGERED);

    driver.pressKey(KeyCode::TAB);
    // The first Tab already leads away from ring[0], so opening the ring put the focus there. With
    // ring[1] disabled, the next step in either direction from ring[0] is ring[2].
    EXPECT_EQ(focus->focus(), ring[2]);
    driver.pressKey(KeyCode::TAB);
    EXPECT_EQ(focus->focus(), ring[0]);
    driver.pressKey(KeyCode::TAB, true);
    driver.pressKey(KeyCode::SPACE);
    driver.pressKey(KeyCode::ENTER);

    EXPECT_EQ(triggers, 2);
    EXPECT_TRUE(ring[2]->showsFocusRing() && !ring[0]->showsFocusRing());
}

TEST_F(FocusTest, CoveredButtonGetsNoKeyAndTheFocusReturnsWhenTheDialogGoes) {
    const auto opener = addButton(&stage(), {});
    FocusManager::open(&stage(), {opener});
    const int& openerTriggers = count(opener, Event::TRIGGERED);

    driver.keyDown(KeyCode::ENTER);
    const auto overlay = addOverlay();
    const auto dialog = stage().add<Sprite>();
    const auto okay = addButton(dialog, {200, 200});
    FocusManager::open(dialog, {okay});
    const int& okayTriggers = count(okay, Event::TRIGGERED);
    // The key went down on the opener and comes up with the dialog open, so it must trigger
    // neither button.
    driver.keyUp(KeyCode::ENTER);
    EXPECT_EQ(okayTriggers, 0);
    EXPECT_FALSE(opener->showsFocusRing());

    driver.pressKey(KeyCode::ENTER);
    dialog->dispose();
    // The dialog is gone, but the overlay still covers the opener, which therefore gets no key
    // until that goes too.
    driver.pressKey(KeyCode::ENTER);
    EXPECT_EQ(okayTriggers, 1);
    EXPECT_EQ(openerTriggers, 0);

    overlay->dispose();
    driver.pressKey(KeyCode::ENTER);
    EXPECT_EQ(openerTriggers, 1);
}

} // namespace
} // namespace engine
