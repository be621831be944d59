/*
 * Adds the common parts of a window and places them. Positions are worked out once, from the sizes
 * at the time of the call, so a window needs its size and a label its text beforehand. A later
 * change of size moves nothing.
 */
#include "game/ui/WindowParts.h"

#include "engine/controls/Button.h"
#include "engine/controls/Label.h"
#include "engine/data/Numbers.h"
#include "engine/display/NineSliceImage.h"

namespace runevale {

namespace {

constexpr int CLOSE_BUTTON_SIZE = 35;
constexpr double TEXT_SCALES[] = {1, 0.9, 0.8, 0.7, 0.6};

} // namespace

void addWindowFrame(Control& window, NineSliceImage* frame) {
    frame->setTouchable(false);
    // Index 0 puts the frame behind children that were added earlier.
    window.addChildAt(frame, 0);
    window.setSize(frame->width(), frame->height());
}

Ref<Image> addThemePicture(Sprite& parent, std::string_view name) {
    return addDecoration(parent, themePicture(name));
}

Ref<Label> addLabel(Sprite& parent, std::string_view text, std::string_view styleName, double wrapWidth) {
    const Ref<Label> label = parent.add<Label>(text, styleName);
    label->setTouchable(false);
    if (wrapWidth > 0)
        label->wrapTo(wrapWidth);
    return label;
}

void fitLabel(Label& label, double width, double height) {
    for (const double scale : TEXT_SCALES) {
        label.setScale(scale);
        // The wrap width is in the label's own units, before scaling. For a box 180 wide, a scale
        // of 0.9 wraps at 200, which again covers 180 on the screen.
        label.wrapTo(width / scale);
        // If no scale fits, the label stays at the last one, 0.6, and is taller than the box.
        if (label.height() <= height)
            return;
    }
}

Ref<Button> addCloseButton(Control& window, double margin, const Callback<void(Event&)>& onPressed) {
    const Ref<Button> button = window.add<Button>("ButtonSmall");
    button->setName("close");
    button->setSize(CLOSE_BUTTON_SIZE, CLOSE_BUTTON_SIZE);
    button->setIcon(themePicture("small_button_icon_close"));
    button->SoundName = "menu_close";
    // In a window 400 wide with a margin of 5, the button starts at 360.
    button->setPosition(window.ownWidth() - CLOSE_BUTTON_SIZE - margin, margin);
    button->addEventListener(Event::TRIGGERED, onPressed);
    return button;
}

void centerAcross(DisplayObject& child, const Control& parent, double y) {
    child.setPosition(toInt((parent.ownWidth() - child.width()) / 2), toInt(y));
}

void centerOn(DisplayObject& object, const DisplayObject& sibling) {
    // The sum uses the sibling's own coordinates, so both objects need the same parent.
    object.setPosition(sibling.x() + centeredIn(sibling.width(), object.width()),
                       sibling.y() + centeredIn(sibling.height(), object.height()));
}

void centerDown(DisplayObject& child, const Control& parent, double x) {
    child.setPosition(toInt(x), toInt((parent.ownHeight() - child.height()) / 2));
}

} // namespace runevale
