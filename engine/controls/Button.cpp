/*
 * Shows a themed button as a skin, selected mark, icon and label, and turns touches into
 * `TRIGGERED` events. Style and label setters store their change and call `invalidate`, leaving
 * the arrangement to `draw`. That runs in a fixed order, since the content is placed by the skin's
 * width. Touches pass through `mPress` to `refreshState`, which compares `state` with
 * `mShownState` and asks for a redraw on a difference; a tap then goes on to `trigger`.
 */
#include "engine/controls/Button.h"

#include "engine/controls/Glow.h"
#include "engine/display/InputEvents.h"

#include <algorithm>

namespace engine {
namespace {

constexpr double ICON_GAP = 4;
constexpr double DISABLED_CONTENT_ALPHA = 0.6;

void showPicture(Image& image, Texture* picture) {
    image.setTexture(picture);
    image.readjustSize();
}

/// Puts the left side of an object's bounds at `left` and its middle at `middleY`, whatever its pivot.
void place(DisplayObject& object, double left, double middleY) {
    const Rect area = object.bounds();
    object.moveBy(left - area.x, middleY - area.center().y);
}

} // namespace

Button::Button(std::string_view styleName) : mGlowColor(ControlTheme::current().hoverGlow) {
    const ButtonStyle& style = ControlTheme::current().buttonStyle(styleName);
    mSkin = add<NineSliceImage>(style.up, style.borders);
    mSelectedMark = add<Image>(style.up);
    mStyleIcon = add<Image>(style.up);
    mLabel = add<TextSprite>("", style.label);
    // Has to follow the four `add` calls, as it uses the label, icon and mark. Their order also
    // stacks them, the skin lowest and the label on top.
    setStyleName(styleName);

    addEventListener(TouchEvent::TOUCH, {this, &Button::touchCB});
    addEventListener(Event::REMOVED_FROM_STAGE, {this, &Button::cancelPress});
}

void Button::setStyleName(std::string_view name) {
    const ButtonStyle& style = ControlTheme::current().buttonStyle(name);
    // Compared before `mStyle` is overwritten: a `SoundName` that still equals the old style's
    // sound follows the new style, any other stays.
    if (SoundName == mStyle.soundName) {
        SoundName = style.soundName;
    }
    mStyle = style;
    mLabel->setFormat(style.label);
    // Done now and not left to `draw`, because `measure` reads the style icon's width through
    // `iconRoom`.
    drawStyleIcon();
    mSelectedMark->setVisible(false);
    invalidate();
}

void Button::setLabel(std::string_view text) {
    if (text != label()) {
        mLabel->setText(text);
        invalidate();
    }
}

void Button::setLabelFormat(const TextFormat& format) {
    mLabel->setFormat(format);
    invalidate();
}

void Button::setLabelScale(double scale) {
    mLabelScale = scale;
    invalidate();
}

void Button::setLabelPadding(double padding) {
    // Changes only this button's copy of the style, so the next `setStyleName` undoes it.
    mStyle.padding = padding;
    invalidate();
}

void Button::setIcon(DisplayObject* icon) {
    if (icon == mIcon) {
        return;
    }
    removeChild(mIcon);
    mIcon = icon;
    if (icon) {
        // Taking the label's index puts the icon above the skin and just below the label.
        addChildAt(icon, getChildIndex(mLabel));
    }
    invalidate();
}

void Button::setIcon(Texture* picture) {
    // The temporary reference lives to the end of this statement, by which time `mIcon` holds the
    // image.
    setIcon(picture ? make<Image>(picture).get() : nullptr);
}

ButtonState Button::state() const {
    if (!isEnabled()) {
        return ButtonState::Disabled;
    }
    return mHeldDown ? ButtonState::Down : mPress.state();
}

void Button::setEnabled(bool enabled) {
    if (enabled != isEnabled()) {
        Control::setEnabled(enabled);
        // Comes after the base call, since `refreshState` must see the new enabled state to redraw
        // the button.
        cancelPress();
    }
}

void Button::trigger() {
    if (!isEnabled() || isDisposed()) {
        return;
    }
    if (!SoundName.empty()) {
        ControlTheme::current().playSound(SoundName);
    }
    Event event(Event::TRIGGERED.name);
    dispatchEvent(event);
    // A listener may have disposed the button, so this is asked after the dispatch.
    if (!event.isDefaultPrevented() && !isDisposed()) {
        onTriggered();
    }
}

void Button::showFocusRing(bool show) {
    if (show == showsFocusRing()) {
        return;
    }
    if (show) {
        mFocusRing = ControlTheme::current().focusRing.createImage();
        addChild(mFocusRing);
        // Showing the ring does not invalidate the button, so the ring is sized here.
        drawFocusRing();
    } else {
        mFocusRing.disposeAndReset();
    }
}

void Button::holdDown(bool held) {
    mHeldDown = held;
    refreshState();
}

DisplayObject* Button::hitTest(Point local) {
    return localBounds().contains(local) ? this : nullptr;
}

void Button::paint(Painter& painter, const Matrix& matrix, double alpha) {
    // Painted before the children, so the glow lies beneath the skin. A button that is pressed,
    // held down or disabled has none.
    if (mGlowColor && state() == ButtonState::Hover) {
        paintGlow(painter, *mSkin, matrix, alpha, *mGlowColor);
    }
    Control::paint(painter, matrix, alpha);
}

void Button::draw() {
    drawSkin();
    drawStyleIcon();
    drawContent();
    drawFocusRing();
}

// A skin that does not fill the button has the label beside it: 20 wide with padding 6 and a label
// of 50 gives 76. Otherwise the padding counts on both sides: icon room 20, label 70 and padding
// 10 need 110, used if above the least width.
Size Button::measure() const {
    const Size skin{mStyle.up->width(), mStyle.up->height()};
    if (!mStyle.skinFillsButton) {
        const double textRoom = label().empty() ? 0 : mStyle.padding + labelWidth();
        return {skin.width + textRoom, std::max(skin.height, mLabel->textSize().height * mLabelScale)};
    }
    const Size least = mStyle.size == Size{} ? skin : mStyle.size;
    const double needed = label().empty() ? 0 : iconRoom() + labelWidth() + 2 * mStyle.padding;
    return {std::max(least.width, needed), least.height};
}

void Button::touchCB(TouchEvent& event) {
    if (!isEnabled()) {
        return;
    }
    const bool tapped = mPress.follow(event, *this);
    // The new state is taken over before `trigger`, whose listeners may dispose the button.
    refreshState();
    if (tapped) {
        trigger();
    }
}

void Button::cancelPress() {
    mPress.reset();
    holdDown(false);
}

void Button::refreshState() {
    if (mShownState != state() && !isDisposed()) {
        // Stored before `onStateChanged`, so a nested call finds nothing new.
        mShownState = state();
        invalidate();
        onStateChanged();
    }
}

// Disabled outranks selected, which outranks down and hover. A state without a texture of its own
// falls back to `up`.
Texture* Button::currentSkin() const {
    Texture* skin = nullptr;
    if (state() == ButtonState::Disabled) {
        skin = mStyle.disabled;
    } else if (looksSelected() && mStyle.selected) {
        skin = mStyle.selected;
    } else if (state() == ButtonState::Down) {
        skin = mStyle.down;
    } else if (state() == ButtonState::Hover) {
        skin = mStyle.hover;
    }
    return skin ? skin : mStyle.up.get();
}

void Button::drawSkin() {
    Texture* skin = currentSkin();
    const Size size = mStyle.skinFillsButton ? Size{ownWidth(), ownHeight()} : Size{skin->width(), skin->height()};
    mSkin->setTexture(skin);
    mSkin->setBorders(mStyle.borders);
    mSkin->setSize(size.width, size.height);
    mSkin->setY((ownHeight() - size.height) / 2);

    mSelectedMark->setVisible(looksSelected() && mStyle.selectedMark);
    if (mSelectedMark->visible()) {
        showPicture(*mSelectedMark, mStyle.selectedMark);
        mSelectedMark->setY(mSkin->y());
        mSelectedMark->setAlpha(isEnabled() ? 1 : DISABLED_CONTENT_ALPHA);
    }
}

void Button::drawStyleIcon() {
    mStyleIcon->setVisible(mStyle.icon && !mIcon);
    if (mStyleIcon->visible()) {
        // A disabled icon is shown at full strength; without one the normal icon is dimmed.
        const bool hasOwnLook = !isEnabled() && mStyle.disabledIcon;
        showPicture(*mStyleIcon, hasOwnLook ? mStyle.disabledIcon : mStyle.icon);
        mStyleIcon->setAlpha(isEnabled() || hasOwnLook ? 1 : DISABLED_CONTENT_ALPHA);
    }
}

void Button::drawContent() {
    const double start = mStyle.skinFillsButton ? mStyle.padding : mSkin->width() + mStyle.padding;
    const double end = mStyle.skinFillsButton ? ownWidth() - mStyle.padding : ownWidth();
    // The label shrinks but never grows. With width 100, padding 10, icon room 20 and a label of
    // 90, 60 is left, so it is drawn at 60/90 of its scale.
    const double textWidth = std::clamp(end - start - iconRoom(), 0.0, labelWidth());
    const double left = mStyle.skinFillsButton ? (ownWidth() - iconRoom() - textWidth) / 2 : start;
    const double middleY = ownHeight() / 2 + (state() == ButtonState::Down ? mStyle.pressedContentY : mStyle.contentY);

    if (DisplayObject* icon = shownIcon()) {
        place(*icon, left, middleY);
    }
    // Also guards the division below against a width of zero.
    if (labelWidth() > 0) {
        mLabel->setScale(mLabelScale * textWidth / labelWidth());
        mLabel->setAlpha(isEnabled() ? 1 : DISABLED_CONTENT_ALPHA);
        place(*mLabel, left + iconRoom(), middleY + mStyle.labelY * mLabel->scaleY());
    }
}

void Button::drawFocusRing() {
    if (mFocusRing) {
        const double reach = ControlTheme::current().focusRingReach;
        mFocusRing->setPosition(-reach, -reach);
        mFocusRing->setSize(ownWidth() + 2 * reach, ownHeight() + 2 * reach);
    }
}

DisplayObject* Button::shownIcon() const {
    if (mIcon) {
        return mIcon;
    }
    return mStyle.icon ? mStyleIcon.get() : nullptr;
}

// An icon 16 wide takes 20 beside a label, but 16 alone, as the gap is left out.
double Button::iconRoom() const {
    const DisplayObject* icon = shownIcon();
    return icon ? icon->width() + (label().empty() ? 0 : ICON_GAP) : 0;
}

double Button::labelWidth() const {
    return mLabel->textSize().width * mLabelScale;
}

} // namespace engine
