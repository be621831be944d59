/*
 * Routes keys to one focus scope at a time. Whenever layout is due or a key event arrives, the
 * stack walks its scopes from newest to oldest, drops those whose window is gone, and activates
 * the first that can take keys while it deactivates the others. That scope moves its focus around
 * the ring or holds its button down. A press triggers only if the same key comes up before the
 * focus moves or the scope is deactivated.
 */
#include "engine/controls/FocusManager.h"

#include "engine/controls/Button.h"
#include "engine/controls/LayoutOrder.h"
#include "engine/core/RunState.h"
#include "engine/display/InputEvents.h"
#include "engine/display/Stage.h"
#include "engine/runtime/KeyCode.h"

#include <algorithm>

namespace engine {

/// The open focus scopes, oldest first. It hands the keys to the one that is active.
class FocusStack : public Owner {
public:
    FocusStack() {
        stage().addEventListener(KeyboardEvent::KEY_DOWN, {this, &FocusStack::keyDownCB});
        stage().addEventListener(KeyboardEvent::KEY_UP, {this, &FocusStack::keyUpCB});
        stage().layoutDue.add({this, &FocusStack::chooseActive}, LayoutOrder::FOCUS);
    }

    void push(FocusManager* scope) { mScopes.emplace_back(scope); }

private:
    FocusManager* chooseActive() {
        FocusManager* active = nullptr;
        for (auto scope = mScopes.rbegin(); scope != mScopes.rend(); ++scope) {
            if (!(*scope)->mWindow) {
                (*scope)->dispose();
            }
            // Once a scope is found, older ones are not asked, which matters because `canTakeKeys`
            // can move a scope's focus.
            if (!active && !(*scope)->isDisposed() && (*scope)->canTakeKeys()) {
                active = *scope;
            } else if (!(*scope)->isDisposed()) {
                (*scope)->setActive(false);
            }
        }
        std::erase_if(mScopes, [](const FocusManager* scope) { return scope->isDisposed(); });
        if (active) {
            // Comes after the others are switched off, so that a button that is also in another
            // scope's ring still shows its focus ring.
            active->setActive(true);
        }
        return active;
    }

    void keyDownCB(KeyboardEvent& event) {
        if (FocusManager* active = chooseActive()) {
            active->keyDown(event);
        }
    }

    void keyUpCB(KeyboardEvent& event) {
        if (FocusManager* active = chooseActive()) {
            active->keyUp(event);
        }
    }

    std::vector<Ref<FocusManager>> mScopes;
};

namespace {

bool canTakeFocus(const Button* button) {
    return button && button->isEnabled() && button->isShowing();
}

} // namespace

Ref<FocusManager> FocusManager::open(DisplayObject* window, const std::vector<Button*>& ring) {
    const Ref<FocusManager> scope = make<FocusManager>(window, ring);
    runState<FocusStack>().push(scope);
    return scope;
}

FocusManager::FocusManager(DisplayObject* window, const std::vector<Button*>& ring)
    : mWindow(window), mRing(ring.begin(), ring.end()) {}

Button* FocusManager::focus() const {
    return mRing.empty() ? nullptr : mRing[mFocusIndex].get();
}

void FocusManager::setFocus(const Button* button) {
    const auto found = std::find_if(mRing.begin(), mRing.end(), [&](const Button* member) { return member == button; });
    if (found != mRing.end() && button != focus()) {
        // Acts on the button that still has the focus, so it must precede the index change: it
        // lets go of a held key and hides the ring. The new button's ring shows when the stack
        // next chooses.
        setActive(false);
        mFocusIndex = static_cast<std::size_t>(found - mRing.begin());
    }
}

void FocusManager::onDispose() {
    setActive(false);
}

bool FocusManager::canTakeKeys() {
    if (!canTakeFocus(focus())) {
        moveFocus(1);
    }
    return canTakeFocus(focus()) && isReachable(*focus());
}

void FocusManager::setActive(bool active) {
    if (!active) {
        releaseKey();
    }
    if (Button* button = focus()) {
        button->showFocusRing(active);
    }
}

void FocusManager::moveFocus(int direction) {
    const std::size_t count = mRing.size();
    for (std::size_t steps = 1; steps < count; ++steps) {
        // Going back adds `count - steps`, so the unsigned index never drops below zero: with 4
        // buttons and the focus at 1, direction -1 tries 0, 3, 2. If none qualifies, the focus
        // stays.
        const Button* next = mRing[(mFocusIndex + (direction > 0 ? steps : count - steps)) % count];
        if (canTakeFocus(next)) {
            setFocus(next);
            return;
        }
    }
}

void FocusManager::keyDown(const KeyboardEvent& event) {
    switch (event.keyCode) {
    case KeyCode::TAB: moveFocus(event.shiftKey ? -1 : 1); break;
    case KeyCode::LEFT:
    case KeyCode::UP: moveFocus(-1); break;
    case KeyCode::RIGHT:
    case KeyCode::DOWN: moveFocus(1); break;
    case KeyCode::SPACE:
    case KeyCode::ENTER:
        // A key that was already held when the window opened presses nothing in it.
        if (!event.isRepeat) {
            mHeldKey = event.keyCode;
            // The stack passes keys only to a scope that `canTakeKeys` has just accepted, so there
            // is a focused button here.
            focus()->holdDown(true);
        }
        break;
    default: break;
    }
}

void FocusManager::keyUp(const KeyboardEvent& event) {
    if (mHeldKey != KeyCode::NONE && event.keyCode == mHeldKey) {
        // Precedes `trigger`, so that the press is already over if the button's action closes the
        // window or moves the focus.
        releaseKey();
        focus()->trigger();
    }
}

void FocusManager::releaseKey() {
    // The key is forgotten even if its button no longer exists.
    if (std::exchange(mHeldKey, KeyCode::NONE) != KeyCode::NONE && focus()) {
        focus()->holdDown(false);
    }
}

} // namespace engine
