/*
 * Checks what happens to display objects, and to callbacks tied to them, when they are disposed,
 * released or changed in the middle of an event. A callback carries an owner, and the tests expect
 * it to fall silent once that owner is gone. The event tests then fix which listeners a running
 * dispatch reaches and in what order.
 */
#include "engine/data/Error.h"
#include "engine/display/InputEvents.h"
#include "engine/display/Juggler.h"
#include "engine/display/Quad.h"
#include "tests/support/engine/StageDriver.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

struct Counter : Sprite {
    int calls = 0;
    int disposals = 0;

    void count() { ++calls; }
    void onDispose() override { ++disposals; }
};

TEST(Lifetime, AHandlerMayDisposeItsOwnDialogAndSceneAndGoOn) {
    StageDriver driver;
    // Taken after the driver exists, so the driver's own objects belong to the baseline and the
    // final comparison shows just what the scene left behind.
    const std::size_t before = Object::liveCount();
    int steps = 0;
    {
        Sprite* scene = stage().add<Sprite>();
        Sprite* dialog = scene->add<Sprite>();
        Quad* button = dialog->add<Quad>(50, 50);
        // The lambda holds raw pointers, since a Ref in it would itself keep objects alive and
        // blur the live count. The engine has to keep all three objects usable until the handler
        // returns, even though it has disposed the tree they stand in.
        button->addEventListener(TouchEvent::TOUCH, {dialog, [=, &steps] {
                                                         dialog->dispose();
                                                         scene->dispose();
                                                         button->setX(dialog->x() + scene->x());
                                                         ++steps;
                                                     }});
    }
    driver.tap(Point{10, 10});

    EXPECT_EQ(steps, 1);
    EXPECT_EQ(stage().numChildren(), 0);
    EXPECT_EQ(Object::liveCount(), before);
}

TEST(Lifetime, ListenersTweensAndDelayedCallsDieWithTheirOwner) {
    StageDriver driver;
    for (const bool disposed : {true, false}) {
        int calls = 0;
        Ref<Sprite> owner = make<Sprite>();
        const WeakRef<Sprite> weak = owner;
        // A callback must not keep its owner alive. In the second round, dropping the one Ref has
        // to end the object although this callback, the tween and the delayed call still name it.
        const Callback<> count{owner, [&] { ++calls; }};
        globalEvents().addEventListener("ping", {owner, [&] { ++calls; }});
        juggler().tween(owner, 0.1).x(5).onComplete(count);
        juggler().delayCall(count, 0.1);

        // The cast gives both branches the type void, which the conditional operator needs here.
        disposed ? owner->dispose() : void(owner = nullptr);
        driver.advance(0.5);
        globalEvents().dispatchEventWith("ping");

        EXPECT_EQ(calls, 0);
        // In the disposed round the Ref still holds the object, so the weak reference must turn
        // null at disposal and not when the memory is freed. Using it then throws instead of
        // following a null pointer.
        EXPECT_EQ(weak.get(), nullptr);
        EXPECT_THROW(weak->setX(1), Error);
    }
}

TEST(Lifetime, DisposingActsOnceAndSparesWhatWasTakenOut) {
    StageDriver driver;
    const auto parent = stage().add<Counter>();
    const auto child = parent->add<Counter>();
    const auto pooled = parent->add<Counter>();
    // Disposal passes down to current children, so a child taken out beforehand survives and can
    // be used again.
    pooled->removeFromParent();

    parent->dispose();
    parent->dispose();

    EXPECT_EQ(parent->disposals, 1);
    EXPECT_EQ(child->disposals, 1);
    EXPECT_FALSE(pooled->isDisposed());
}

TEST(Events, TheSameMethodListensOnce) {
    const auto counter = make<Counter>();
    counter->addEventListener("ping", {counter, &Counter::count});
    // Callbacks built separately from the same owner and method count as equal: this one adds no
    // second call, and the one passed to removeEventListener takes the listener away.
    counter->addEventListener("ping", {counter, &Counter::count});
    counter->dispatchEventWith("ping");
    counter->removeEventListener("ping", {counter, &Counter::count});
    counter->dispatchEventWith("ping");

    EXPECT_EQ(counter->calls, 1);
}

TEST(Events, ADispatchSkipsWhatWasAddedOrRemovedDuringIt) {
    const auto source = make<Sprite>();
    std::string order;
    const auto note = [&](char letter) {
        return Callback<void(Event&)>{source, [&order, letter] { order += letter; }};
    };
    const auto removed = note('r');
    source->addEventListener("ping", {source, [&] {
                                          source->removeEventListener("ping", removed);
                                          source->addEventListener("ping", note('n'));
                                          source->addEventListener("ping", note('N'), 9);
                                      }});
    source->addEventListener("ping", removed);
    source->addEventListener("ping", note('b'));
    source->addEventListener("ping", note('a'), 5);

    source->dispatchEventWith("ping");

    // 'a' runs first for its priority of 5, then the listener that makes the changes, then 'b'.
    // 'r' was removed before its turn, and the two added meanwhile wait for a later dispatch, even
    // 'N' with its priority of 9.
    EXPECT_EQ(order, "ab");
}

TEST(Events, StagePresenceIsAnnouncedOnceEvenToChildrenMadeMeanwhile) {
    StageDriver driver;
    const auto parent = make<Sprite>();
    const auto child = make<Counter>();
    child->addEventListener(Event::ADDED_TO_STAGE, {child, &Counter::count});
    // The child joins while the parent's arrival is being announced. It could hear of the stage
    // twice, from addChild and from the announcement moving on to the parent's children, but must
    // be told once. Adding the parent again announces nothing new.
    parent->addEventListener(Event::ADDED_TO_STAGE, {parent, [&] { parent->addChild(child); }});

    stage().addChild(parent);
    stage().addChild(parent);
    EXPECT_EQ(child->calls, 1);

    parent->removeFromParent();
    EXPECT_FALSE(child->isOnStage());
}

} // namespace
} // namespace engine
