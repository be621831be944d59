#pragma once

#include "engine/display/BitmapFont.h"
#include "engine/display/DisplayObject.h"

namespace engine {

enum class Align { Left, Center, Right };

/// How a text looks.
struct TextFormat {
    Ref<BitmapFont> font;
    Color color = WHITE;
    Align align = Align::Left;
    /// Size relative to the font's own.
    double scale = 1;
};

/// UTF-8 text in a bitmap font. With a box width it wraps at spaces, and after the slashes of a path, and is aligned in
/// that width; without one it is as wide as its longest line.
class TextSprite : public DisplayObject {
public:
    /// What `bounds`, `width` and `height` report.
    enum class Extent {
        /// The box width (or the longest line) by the height of the lines.
        Box,
        /// From the leftmost and topmost glyph picture to the rightmost and lowest.
        Glyphs,
    };

    TextSprite(std::string text, TextFormat format, double boxWidth = 0, Extent extent = Extent::Box);

    const std::string& text() const { return mText; }
    void setText(std::string_view text);
    const TextFormat& format() const { return mFormat; }
    void setFormat(const TextFormat& format);
    void setColor(Color color) { mFormat.color = color; }
    /// 0 for none.
    void setBoxWidth(double width);
    double boxWidth() const { return mBoxWidth; }
    /// Off, lines break only at line feeds even in a box.
    void setWordWrap(bool wrap);

    /// The longest line's width and the lines' height.
    Size textSize() const { return mTextSize; }
    const Rect& glyphBounds() const { return mGlyphBounds; }
    int numLines() const { return mNumLines; }
    /// The text of each line as it is laid out, without the space or line feed at which it breaks.
    std::vector<std::string> lines() const;

    Rect transformedBounds(const Matrix& matrix) const override;
    void paint(Painter& painter, const Matrix& matrix, double alpha) override;

private:
    struct PlacedGlyph {
        const Texture* texture;
        Rect area;
    };

    void layOut();
    /// The width in the font's own units at which lines wrap; 0 for none.
    double wrapWidth() const;
    void placeLine(std::u32string_view line, Point start);

    std::string mText;
    TextFormat mFormat;
    double mBoxWidth;
    Extent mExtent;
    bool mWordWrap = true;
    std::vector<PlacedGlyph> mGlyphs;
    Size mTextSize;
    Rect mGlyphBounds;
    int mNumLines = 0;
};

} // namespace engine
