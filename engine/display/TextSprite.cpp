#include "engine/display/TextSprite.h"

#include "engine/data/Text.h"
#include "engine/display/Painter.h"

#include <algorithm>

namespace engine {

namespace {

// A box made from a measured width must hold that text, whatever the rounding.
constexpr double FIT_TOLERANCE = 0.01;

double advanceOf(const BitmapFont& font, std::u32string_view text, std::size_t index) {
    const BitmapFont::Glyph* glyph = font.findGlyph(text[index]);
    return glyph ? glyph->advance + (index > 0 ? font.kerning(text[index - 1], text[index]) : 0) : 0;
}

double widthOf(const BitmapFont& font, std::u32string_view line) {
    double width = 0;
    for (std::size_t index = 0; index < line.size(); ++index) {
        width += advanceOf(font, line, index);
    }
    return width;
}

/// Whether a line may end just after the character at `index`, a slash, so that a long path breaks between the names of
/// its folders rather than inside one. A slash that begins the line, or stands before a digit, as in a count of 3/5,
/// holds on to what follows.
bool breaksAfterSlash(std::u32string_view text, std::size_t index) {
    if (text[index] != U'/' || index == 0 || index + 1 >= text.size())
        return false;
    const char32_t next = text[index + 1];
    return !(next >= U'0' && next <= U'9') && next != U' ' && next != U'\n';
}

/// Cuts the first line off `text`: at a line feed, at the last space or slash that fits, or inside a word too long for
/// a line.
std::u32string_view takeLine(const BitmapFont& font, std::u32string_view& text, double maxWidth) {
    const auto cut = [&text](std::size_t length, std::size_t separators) {
        const std::u32string_view line = text.substr(0, length);
        text.remove_prefix(length + separators);
        return line;
    };
    double width = 0;
    // The line up to the last place where it may end, and whether a space that is dropped stands there.
    std::size_t lastBreak = 0;
    std::size_t dropped = 0;
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (text[index] == U'\n') {
            return cut(index, 1);
        }
        width += advanceOf(font, text, index);
        if (text[index] == U' ') {
            lastBreak = index;
            dropped = 1;
        } else if (maxWidth > 0 && width > maxWidth + FIT_TOLERANCE && index > 0) {
            return lastBreak > 0 ? cut(lastBreak, dropped) : cut(index, 0);
        } else if (breaksAfterSlash(text, index)) {
            lastBreak = index + 1;
            dropped = 0;
        }
    }
    return cut(text.size(), 0);
}

double shareLeftOf(Align align) {
    return align == Align::Left ? 0 : align == Align::Center ? 0.5 : 1;
}

} // namespace

TextSprite::TextSprite(std::string text, TextFormat format, double boxWidth, Extent extent)
    : mText(std::move(text)), mFormat(std::move(format)), mBoxWidth(boxWidth), mExtent(extent) {
    layOut();
}

void TextSprite::setText(std::string_view text) {
    if (text != mText) {
        mText = text;
        layOut();
    }
}

void TextSprite::setFormat(const TextFormat& format) {
    mFormat = format;
    layOut();
}

void TextSprite::setBoxWidth(double width) {
    if (std::exchange(mBoxWidth, width) != width) {
        layOut();
    }
}

void TextSprite::setWordWrap(bool wrap) {
    if (std::exchange(mWordWrap, wrap) != wrap) {
        layOut();
    }
}

std::vector<std::string> TextSprite::lines() const {
    std::vector<std::string> lines;
    if (!mFormat.font) {
        return lines;
    }
    const std::u32string characters = decodeUtf8(mText);
    std::u32string_view rest = characters;
    do {
        lines.push_back(encodeUtf8(takeLine(*mFormat.font, rest, wrapWidth())));
    } while (!rest.empty());
    return lines;
}

void TextSprite::layOut() {
    mGlyphs.clear();
    mGlyphBounds = {};
    mTextSize = {};
    mNumLines = 0;
    if (!mFormat.font) {
        return;
    }
    const BitmapFont& font = *mFormat.font;
    const std::u32string characters = decodeUtf8(mText);
    std::vector<std::pair<std::u32string_view, double>> lines;
    std::u32string_view rest = characters;
    do {
        const std::u32string_view line = takeLine(font, rest, wrapWidth());
        lines.emplace_back(line, widthOf(font, line) * mFormat.scale);
        mTextSize.width = std::max(mTextSize.width, lines.back().second);
    } while (!rest.empty());

    const double width = mBoxWidth > 0 ? mBoxWidth : mTextSize.width;
    for (const auto& [line, lineWidth] : lines) {
        placeLine(line, {(width - lineWidth) * shareLeftOf(mFormat.align), mTextSize.height});
        mTextSize.height += font.lineHeight() * mFormat.scale;
    }
    mNumLines = static_cast<int>(lines.size());
}

double TextSprite::wrapWidth() const {
    return mWordWrap ? mBoxWidth / mFormat.scale : 0;
}

void TextSprite::placeLine(std::u32string_view line, Point start) {
    const double scale = mFormat.scale;
    double pen = 0;
    for (std::size_t index = 0; index < line.size(); ++index) {
        pen += advanceOf(*mFormat.font, line, index);
        const BitmapFont::Glyph* glyph = mFormat.font->findGlyph(line[index]);
        if (!glyph || glyph->texture->frame().region.isEmpty()) {
            continue;
        }
        const Rect area{start.x + (pen - glyph->advance + glyph->offset.x) * scale, start.y + glyph->offset.y * scale,
                        glyph->texture->width() * scale, glyph->texture->height() * scale};
        mGlyphBounds = mGlyphs.empty() ? area : mGlyphBounds.united(area);
        mGlyphs.push_back({glyph->texture, area});
    }
}

Rect TextSprite::transformedBounds(const Matrix& matrix) const {
    const Rect box{0, 0, mBoxWidth > 0 ? mBoxWidth : mTextSize.width, mTextSize.height};
    return matrix.apply(mExtent == Extent::Box ? box : mGlyphBounds);
}

void TextSprite::paint(Painter& painter, const Matrix& matrix, double alpha) {
    const Color color = mFormat.color;
    for (const PlacedGlyph& glyph : mGlyphs) {
        painter.draw(matrix, glyph.area, *glyph.texture, {color, color, color, color}, alpha);
    }
}

} // namespace engine
