#pragma once

#include "engine/controls/Control.h"
#include "engine/controls/ControlTheme.h"
#include "engine/controls/PressTracker.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A button in one of the theme's styles, with a label, an icon or both. A tap plays `SoundName` and then sends
/// `Event::TRIGGERED`, which does not bubble.
///
///     mBuy = add<Button>("ButtonBuy");
///     mBuy->setLabel("BUY");
///     mBuy->setSize(110, 44);
///     mBuy->addEventListener(Event::TRIGGERED, {this, &Details::buyCB});
///
/// Its size is right at once, with no need to validate. A label too long for the width that was set shrinks to fit.
/// Children that a derived class adds lie above the skin and take no touches of their own.
class Button : public Control {
public:
    explicit Button(std::string_view styleName = {});

    /// Also puts the style's sound into `SoundName`, unless another has been chosen.
    void setStyleName(std::string_view name);
    const ButtonStyle& style() const { return mStyle; }

    const std::string& label() const { return mLabel->text(); }
    virtual void setLabel(std::string_view text);
    /// Replaces the style's font and colour.
    void setLabelFormat(const TextFormat& format);
    void setLabelScale(double scale);
    /// Replaces the style's room between the label and the sides, or the box of a check box or radio button.
    void setLabelPadding(double padding);

    /// The icon stands in the middle, or left of the label. The one it replaces is not disposed.
    void setIcon(DisplayObject* icon);
    void setIcon(Texture* picture);

    /// The halo while the mouse is over the button. The theme gives every button one where there is a mouse.
    void setGlowColor(std::optional<Color> color) { mGlowColor = color; }

    ButtonState state() const;
    void setEnabled(bool enabled) override;
    /// In a `TRIGGERED` listener: whether the finger was held for long.
    bool wasLongPress() const { return mPress.wasLongPress(); }
    /// Does what a tap does, unless the button is disabled.
    void trigger();

    /// For whatever works the button by other means than a tap.
    void showFocusRing(bool show);
    bool showsFocusRing() const { return mFocusRing != nullptr; }
    void holdDown(bool held);

    DisplayObject* hitTest(Point local) override;
    void paint(Painter& painter, const Matrix& matrix, double alpha) override;

    /// Empty for none.
    std::string SoundName;

protected:
    void draw() override;
    Size measure() const override;
    /// Runs when `state` has changed, for children that move with the face.
    virtual void onStateChanged() {}
    /// Runs after the `TRIGGERED` listeners, unless one called `preventDefault` or disposed the button.
    virtual void onTriggered() {}
    virtual bool looksSelected() const { return false; }

private:
    void touchCB(TouchEvent& event);
    void cancelPress();
    void refreshState();
    Texture* currentSkin() const;
    void drawSkin();
    void drawStyleIcon();
    void drawContent();
    void drawFocusRing();
    DisplayObject* shownIcon() const;
    double iconRoom() const;
    double labelWidth() const;

    ButtonStyle mStyle;
    PressTracker mPress;
    ButtonState mShownState = ButtonState::Up;
    bool mHeldDown = false;
    double mLabelScale = 1;
    std::optional<Color> mGlowColor;
    Ref<NineSliceImage> mSkin;
    Ref<NineSliceImage> mFocusRing;
    Ref<Image> mSelectedMark;
    Ref<Image> mStyleIcon;
    Ref<DisplayObject> mIcon;
    Ref<TextSprite> mLabel;
};

} // namespace engine
