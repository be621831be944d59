/*
 * Exercises popups, dialogs and banners in a driven game and checks their order, position,
 * lifetime and effect on what lies beneath. Each kind has its own manager and render layer. The
 * tests start an entry or exit, advance the game's time past its tween, and then read positions,
 * visibility and disposal. An error popup takes precedence over the rest, and the last tests check
 * that later calls, input and further errors cannot remove it.
 */
#include "Constants.h"
#include "Globals.h"
#include "engine/data/Error.h"
#include "engine/display/Juggler.h"
#include "engine/display/Quad.h"
#include "framework/GameRoot.h"
#include "framework/ui/ModalDialogManager.h"
#include "framework/ui/NotificationManager.h"
#include "framework/ui/PopupManager.h"
#include "game/ui/popups/PopupShowTextInfo.h"
#include "tests/support/game/FakeServices.h"
#include "tests/support/game/GameDriver.h"

#include <gmock/gmock.h>

namespace runevale {
namespace {

using enum PopupTweenType;
using testing::HasSubstr;

// Carries a name into the popup, so that a test can tell which of the queued ones is on screen.
struct NamedOptions : PopupDataBase {
    explicit NamedOptions(std::string name, PopupTweenType tweenType = NONE)
        : PopupDataBase(tweenType), Name(std::move(name)) {}
    std::string Name;
};

struct PlainPopup : PopupBase {
    explicit PlainPopup(const std::shared_ptr<NamedOptions>& options) : PopupBase(options) { setName(options->Name); }
    void initialize() override { setSize(300, 101); }
};

/// The desktop edition, which scales windows by 0.8 on a stage of 640 x 360.
class Overlays : public testing::Test, public Owner {
protected:
    static Ref<PlainPopup> plainPopup(PopupTweenType tweenType) {
        return make<PlainPopup>(std::make_shared<NamedOptions>("plain", tweenType));
    }
    static Sprite& layer(RenderLayer id) { return *Globals::Game->getRenderLayer(id); }
    static void fail(const char* text) {
        // Throwing inside the guard hands the error to the runtime's handling, so the test goes on
        // and can inspect the popup.
        runtime().guard([text] { throw Error(text); });
    }
    std::string fatalMessage() const {
        return game.popup<PopupShowTextInfo>()->popupData<PopupDataShowTextInfo>().Message;
    }

    // Declared before game, whose configure callback uses it: members are constructed in this
    // order and destroyed in reverse.
    FakeServices fakes;
    GameDriver game{{.configure = [this] { fakes.install(); }}};
    PopupManager& popups = PopupManager::getInstance();
    ModalDialogManager& dialogs = ModalDialogManager::getInstance();
};

TEST_F(Overlays, QueuedPopupsComeInOrderAndTheEmptiedCallbackRunsOnce) {
    std::string story;
    popups.enqueue<PlainPopup>(std::make_shared<NamedOptions>("A"));
    // B is queued second but shown first, because of its additional arguments.
    popups.enqueue<PlainPopup>(std::make_shared<NamedOptions>("B"), true, 0.7, true);
    popups.enqueue<PlainPopup>(std::make_shared<NamedOptions>("C"));
    popups.setOnQueueEmptiedCB({this, [&] {
                                    story += ".";
                                    // Dismissing once more when nothing is left must not run the
                                    // callback again; a second run would add another dot.
                                    popups.dismissPopup();
                                }});
    // Each dismissal brings up the next queued popup, so the loop ends when the queue is empty.
    for (popups.show(); popups.isActivePopup(); popups.dismissPopup())
        story += game.popup()->name();

    EXPECT_EQ(story, "BAC.");
    EXPECT_FALSE(layer(RenderLayer::POPUPS).visible());
    EXPECT_EQ(layer(RenderLayer::POPUPS).numChildren(), 0);
}

TEST_F(Overlays, EveryEntryEndsCentredAndThenHidesWhatItCovers) {
    // At scale 0.8 the popup measures 240 x 80.8. Centred, its left edge is at 200 and its top at
    // 139.6, and the offset of 40 makes that 179.6, which becomes 179. GROW begins at the centre
    // of the stage, without the offset.
    const std::pair<PopupTweenType, Point> starts[] = {
        {NONE, {200, 179}}, {SLIDE_RIGHT_TO_LEFT, {640, 179}}, {SLIDE_LEFT_TO_RIGHT, {-640, 179}}, {GROW, {320, 180}}};
    for (const auto& [tweenType, start] : starts) {
        const Ref<PlainPopup> popup = plainPopup(tweenType);
        const Ref<Sprite> covered = make<Sprite>();
        popups.showPopup(popup, true, 0.6, covered, 40);
        EXPECT_EQ((Point{popup->x(), popup->y()}), start);
        // Without a tween the covered sprite is hidden at once. Otherwise it must stay visible
        // until the popup has arrived, or there would be a gap behind the moving window.
        EXPECT_EQ(covered->visible(), tweenType != NONE);

        game.advance(0.35);
        EXPECT_EQ((Point{popup->x(), popup->y()}), (Point{200, 179}));
        EXPECT_DOUBLE_EQ(popup->scaleX(), 0.8);
        EXPECT_DOUBLE_EQ(layer(RenderLayer::POPUPS).getChildAt(0)->alpha(), 0.6);
        EXPECT_FALSE(covered->visible());
    }
}

TEST_F(Overlays, APopupDismissedWhileSlidingInLeavesBesideTheNextOne) {
    const Ref<PlainPopup> first = plainPopup(SLIDE_RIGHT_TO_LEFT);
    const Ref<Sprite> covered = make<Sprite>();
    popups.showPopup(first, false, 0, covered);
    popups.enqueue<PlainPopup>(std::make_shared<NamedOptions>("next", SLIDE_RIGHT_TO_LEFT));
    // Stops partway through the entry, so the dismissal interrupts a running tween.
    game.advance(0.1);

    popups.dismissPopup();
    EXPECT_TRUE(first->popupData().IsBeingDismissed);
    // The dismissed popup is marked at once but stays on stage for its exit, while the queued one
    // already comes in.
    EXPECT_TRUE(first->isShowing());
    game.advance(0.35);
    EXPECT_TRUE(first->isDisposed());
    EXPECT_TRUE(covered->visible());
    EXPECT_TRUE(game.popup()->isShowing());
}

TEST_F(Overlays, TheClickShieldTakesOneTouchWhenAskedTo) {
    int numClicks = 0;
    popups.showPopup(plainPopup(NONE), true);
    popups.showClickShield(true, {this, [&] { ++numClicks; }});
    game.tap({5, 5});
    game.tap({5, 5});
    // The first tap uses up the callback, so the second does nothing.
    EXPECT_EQ(numClicks, 1);
}

TEST_F(Overlays, ADialogGrowsFromItsOwnCentreAndASecondOneIsAnError) {
    const Ref<Quad> dialog = make<Quad>(200, 100);
    dialogs.showDialog(dialog, true, GROW, 0.7, -80);
    // The offset of -80 raises the centre from 180 to 100. Growth starts with the position on that
    // point, and afterwards the centre of the bounds must still be there.
    EXPECT_EQ((Point{dialog->x(), dialog->y()}), (Point{320, 100}));
    game.advance(0.35);
    EXPECT_EQ(dialog->bounds().center(), (Point{320, 100}));
    EXPECT_THAT([&] { dialogs.showDialog(make<Sprite>()); },
                testing::ThrowsMessage<Error>(
                    HasSubstr("type Sprite but still has old dialog in mDialogComponent of type Quad")));
}

TEST_F(Overlays, ADialogClosedInTheBackgroundGoesAtTheNextActivation) {
    dialogs.showDialog(make<Quad>(200, 100));
    runtime().setActive(false);
    runtime().setActive(true);
    EXPECT_TRUE(dialogs.dialogIsShowing());

    runtime().setActive(false);
    // A close requested while the game is inactive is put off, so the dialog still counts as
    // showing until the next activation.
    dialogs.closeDialog();
    EXPECT_TRUE(dialogs.dialogIsShowing());
    runtime().setActive(true);
    EXPECT_FALSE(dialogs.dialogIsShowing());
    EXPECT_FALSE(layer(RenderLayer::DIALOGS).visible());
}

TEST_F(Overlays, BannersFollowEachOtherWithoutAGap) {
    NotificationManager& banners = NotificationManager::getInstance();
    const Ref<Quad> first = make<Quad>(310, 68);
    const Ref<Quad> second = make<Quad>(310, 68);
    banners.queueNotification(first);
    banners.queueNotification(second);

    game.advance(2.9);
    // A width of 310 scaled by 0.8 is 248, which leaves 196 on either side of 640. At 2.9 seconds
    // the banner is fully in view, yet it must not catch touches.
    EXPECT_EQ((Point{first->x(), first->y()}), (Point{196, 0}));
    EXPECT_FALSE(game.reachablePoint(first));
    game.advance(0.7);
    EXPECT_TRUE(first->isDisposed());
    // After 3.6 seconds the first banner is disposed and the second is already the active one.
    EXPECT_EQ(banners.activeNotification(), second.get());
    game.advance(3.5);
    EXPECT_FALSE(layer(RenderLayer::NOTIFICATIONS).visible());
}

TEST_F(Overlays, AnErrorShowsOverEverythingAndNothingTakesItAway) {
    game.allowErrors();
    Globals::Game->changeScene(SceneType::MAIN_MENU);
    dialogs.showDialog(make<Quad>(200, 100), true);
    // The error strikes with a scene change requested and a dialog open. Loading has to end, or
    // the message could stay behind it.
    fail("words.bin: damaged");
    EXPECT_FALSE(game.isLoading());
    EXPECT_THAT(fakes.analytics->errors, testing::ElementsAre(HasSubstr("GAME LOG:\n[2.6.3 ")));

    // In ordinary play these calls and inputs could close the popup, cover it or change the scene.
    // None may do so while the error is up.
    popups.dismissPopup();
    popups.showPopup(plainPopup(NONE));
    popups.enqueue<PlainPopup>(std::make_shared<NamedOptions>("queued"));
    popups.show();
    dialogs.showDialog(make<Quad>(200, 100));
    Globals::Game->changeScene(SceneType::MAIN_MENU);
    game.tap({5, 5});
    game.pressKey(KeyCode::ESCAPE);
    game.advance(2);
    EXPECT_FALSE(dialogs.dialogIsShowing());
    ASSERT_TRUE(game.popup<PopupShowTextInfo>());
    EXPECT_TRUE(game.popup()->isShowing());
    EXPECT_THAT(fatalMessage(), HasSubstr("words.bin: damaged"));

    // Only a newer error changes the message.
    fail("a newer error");
    EXPECT_THAT(fatalMessage(), HasSubstr("a newer error"));
}

TEST_F(Overlays, AnErrorInEveryFrameStillLetsItsPopupGrow) {
    game.allowErrors();
    for (int frame = 0; frame < 30; ++frame) {
        // If each error restarted the entry, the popup would never reach its full scale of 0.8.
        fail("again");
        game.step();
    }
    EXPECT_DOUBLE_EQ(game.popup()->scaleX(), 0.8);
}

TEST_F(Overlays, AnErrorLeavesTheMessageAboutSavingInPlace) {
    game.allowErrors();
    // While this flag is set, a later error must not replace the message, unlike an error that
    // follows another error.
    Globals::ShowingSavesDisabledPopup = true;
    popups.showFatalMessage("cannot save");
    fail("later");
    EXPECT_EQ(fatalMessage(), "cannot save");
}

} // namespace
} // namespace runevale
