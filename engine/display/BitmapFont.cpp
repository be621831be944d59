/*
 * Reads a font's metrics, glyphs and kerning from XML into hash maps, which the lookups then use
 * without the document. Sizes, offsets, advances and kerning are divided by the scale as they are
 * read.
 */
#include "engine/display/BitmapFont.h"

#include "engine/display/PageRegion.h"

namespace engine {

namespace {

std::uint64_t pairOf(char32_t first, char32_t second) {
    // The first character fills the upper half, so order counts: 0x41 and 0x56 give 0x4100000056.
    return std::uint64_t(first) << 32 | second;
}

} // namespace

BitmapFont::BitmapFont(const std::shared_ptr<TexturePage>& page, double scale, const XmlDocument& document) {
    const XmlElement root = document.root();
    mSize = root.child("info").number("size") / scale;
    mBaseline = root.child("common").number("base") / scale;
    mLineHeight = root.child("common").number("lineHeight") / scale;
    for (const XmlElement& element : root.child("chars").children("char")) {
        const Rect region = readPageRegion(element, *page);
        // A repeated id replaces the earlier glyph.
        mGlyphs[char32_t(element.integer("id"))] = {
            make<Texture>(page, scale, Texture::Frame{region, {}, {region.width, region.height}, {}}),
            {element.number("xoffset") / scale, element.number("yoffset") / scale},
            element.number("xadvance") / scale};
    }
    // Asks for a list, not a single child, so a font without kernings still loads.
    for (const XmlElement& list : root.children("kernings")) {
        for (const XmlElement& element : list.children("kerning")) {
            mKerning[pairOf(char32_t(element.integer("first")), char32_t(element.integer("second")))] =
                element.number("amount") / scale;
        }
    }
}

const BitmapFont::Glyph* BitmapFont::findGlyph(char32_t character) const {
    const auto found = mGlyphs.find(character);
    // The pointer aims into the map, which is filled only during construction.
    return found == mGlyphs.end() ? nullptr : &found->second;
}

double BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto found = mKerning.find(pairOf(first, second));
    return found == mKerning.end() ? 0 : found->second;
}

} // namespace engine
