#pragma once

#include "engine/display/Texture.h"

#include <string>
#include <unordered_map>

namespace engine {

class XmlDocument;

/// The glyph pictures and metrics of one font, in points.
class BitmapFont : public Object {
public:
    struct Glyph {
        Ref<Texture> texture;
        Point offset;
        double advance = 0;
    };

    BitmapFont(const std::shared_ptr<TexturePage>& page, double scale, const XmlDocument& document);

    /// Null for a character that the font lacks.
    const Glyph* findGlyph(char32_t character) const;
    double kerning(char32_t first, char32_t second) const;

    double size() const { return mSize; }
    double baseline() const { return mBaseline; }
    double lineHeight() const { return mLineHeight; }
    /// Holds for text laid out from now on.
    void setLineHeight(double height) { mLineHeight = height; }

private:
    std::unordered_map<char32_t, Glyph> mGlyphs;
    std::unordered_map<std::uint64_t, double> mKerning;
    double mSize = 0;
    double mBaseline = 0;
    double mLineHeight = 0;
};

} // namespace engine
