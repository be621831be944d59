/*
 * Keeps all text state in one child text sprite and forwards changes to it, so a change takes
 * effect without a redraw step.
 */
#include "engine/controls/Label.h"

#include "engine/controls/ControlTheme.h"

namespace engine {

Label::Label(std::string_view text, std::string_view styleName)
    : mText(add<TextSprite>(std::string(text), ControlTheme::current().labelStyle(styleName))) {
    mText->setWordWrap(false);
}

void Label::setStyleName(std::string_view name) {
    mText->setFormat(ControlTheme::current().labelStyle(name));
}

void Label::setTextFormat(const TextFormat& format) {
    TextFormat aligned = format;
    // `setFormat` replaces the whole format, so the present alignment is copied into the new one
    // first.
    aligned.align = textFormat().align;
    mText->setFormat(aligned);
}

void Label::setAlign(Align align) {
    TextFormat format = textFormat();
    format.align = align;
    mText->setFormat(format);
}

void Label::wrapTo(double width) {
    setWordWrap(true);
    setWidth(width);
}

void Label::setWidth(double width) {
    Control::setWidth(width);
    mText->setBoxWidth(width);
}

} // namespace engine
