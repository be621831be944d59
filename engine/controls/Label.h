#pragma once

#include "engine/controls/Control.h"
#include "engine/display/TextSprite.h"

#include <string>
#include <string_view>

namespace engine {

/// A text in one of the theme's styles. Its size is right at once after every change, with no need to validate.
///
///     mMessage = add<Label>(text, "DescriptionLabel");
///     mMessage->wrapTo(280);
///
/// Alignment and wrapping act within the width that was set; without one a label is as wide as its longest line.
class Label : public Control {
public:
    explicit Label(std::string_view text = {}, std::string_view styleName = {});

    const std::string& text() const { return mText->text(); }
    void setText(std::string_view text) { mText->setText(text); }

    /// Takes the style's font, colour and alignment.
    void setStyleName(std::string_view name);
    const TextFormat& textFormat() const { return mText->format(); }
    /// Takes the font and colour; the alignment stays.
    void setTextFormat(const TextFormat& format);
    void setAlign(Align align);

    /// Off at first.
    void setWordWrap(bool wrap) { mText->setWordWrap(wrap); }
    /// Sets the width and switches wrapping on.
    void wrapTo(double width);
    void setWidth(double width) override;

    /// The longest line's width and the lines' height, whatever size was set; without scale.
    Size textSize() const { return mText->textSize(); }
    int numLines() const { return mText->numLines(); }

protected:
    Size measure() const override { return textSize(); }

private:
    Ref<TextSprite> mText;
};

} // namespace engine
