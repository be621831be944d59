#pragma once

#include "engine/core/Object.h"

#include <vector>

namespace engine {

class Button;
class DisplayObject;
class KeyboardEvent;

/// The keyboard focus within one window: Tab, Shift+Tab and the arrows move it around a ring of buttons, and Space or
/// Enter presses the one that has it.
///
///     mFocus = FocusManager::open(this, {mNoButton, mYesButton});
///
/// Scopes nest. The newest whose focused button is not covered gets the keys and shows its focus ring, so the focus
/// returns by itself when a window above closes. A scope ends when it or its window is disposed.
class FocusManager : public Object {
public:
    /// The first button takes the focus. Hidden and disabled buttons are passed over.
    static Ref<FocusManager> open(DisplayObject* window, const std::vector<Button*>& ring);

    /// Use `open`.
    FocusManager(DisplayObject* window, const std::vector<Button*>& ring);

    Button* focus() const;
    /// A button outside the ring is ignored.
    void setFocus(const Button* button);

protected:
    void onDispose() override;

private:
    friend class FocusStack;

    bool canTakeKeys();
    void setActive(bool active);
    void moveFocus(int direction);
    void keyDown(const KeyboardEvent& event);
    void keyUp(const KeyboardEvent& event);
    void releaseKey();

    WeakRef<DisplayObject> mWindow;
    std::vector<WeakRef<Button>> mRing;
    std::size_t mFocusIndex = 0;
    int mHeldKey = 0;
};

} // namespace engine
