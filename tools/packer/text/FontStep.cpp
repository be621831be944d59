/*
 * Draws a fixed set of characters with Cairo in three styles and packs, for each density, a page
 * image and an XML description per style. BitmapFont draws and arranges its glyphs in the
 * constructor, so image() and description() just write out what is there. Glyphs, page spots and
 * CHARACTERS share one order, and an index into one serves for the others. The same character list
 * decides which texts requireGlyphs lets through.
 */
#include "tools/packer/text/FontStep.h"

#include "engine/data/Files.h"
#include "engine/data/Text.h"
#include "tools/packer/art/AtlasPage.h"
#include "tools/packer/art/Canvas.h"
#include "tools/packer/art/Expression.h"
#include "tools/packer/art/Raster.h"
#include "tools/packer/core/Deflate.h"
#include "tools/packer/text/Typeface.h"

#include <cmath>

namespace packer {
namespace {

// Part of every group's key. The colours, MIN_KERNING and the drawing code are not among the
// ingredients, so a change to them alters the key only if this changes too.
constexpr std::string_view RECIPE = "fonts 1";
constexpr const char* TYPEFACE_FILE = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf";
constexpr int MAX_PAGE_SIDE = 2048;
/// Smaller corrections, as a fraction of the font size, cannot be seen and would treble the files.
constexpr double MIN_KERNING = 0.015;

/// Lengths are in points.
struct FontStyle {
    std::string_view name;
    double size;
    double lineHeight;
    double baseline;
    /// Added around every stroke, since the typeface is too thin for small text over pictures.
    double weight;
    double outline;
    /// Added to every advance, so that a letter's outline does not cover its neighbour.
    double tracking;
};

constexpr FontStyle FONTS[] = {
    {"basiccomical_outline_heading", 16, 20, 15, 0.25, 1.35, 0.7},
    {"basiccomical_no_outline_description", 13, 15, 11.5, 0.1, 0, 0.05},
    {"basiccomical_description_small", 10.5, 12, 9.3, 0.15, 0.9, 0.25},
};

// Leaves out the control characters from 0x7f to 0x9f and the soft hyphen. Texts may use just what
// is listed, so a new punctuation mark has to be added at the end.
const std::u32string CHARACTERS = [] {
    constexpr char32_t SOFT_HYPHEN = 0xad;
    std::u32string characters;
    for (char32_t character = ' '; character <= 0xff; ++character) {
        if (character <= '~' || (character >= 0xa0 && character != SOFT_HYPHEN))
            characters += character;
    }
    return characters + U"–—‘’“”•…";
}();

/// One font at one density.
class BitmapFont {
public:
    BitmapFont(const Typeface& typeface, const FontStyle& style, double density)
        : mTypeface(typeface), mStyle(style), mDensity(density), mSize(style.size * density),
          mPen(int(std::ceil(mSize * 1.5))) {
        std::vector<const engine::Bitmap*> bitmaps;
        // Reserved in full, because `bitmaps` points into the elements and a growing vector would
        // move them.
        mGlyphs.reserve(CHARACTERS.size());
        for (const char32_t character : CHARACTERS)
            bitmaps.push_back(&mGlyphs.emplace_back(drawGlyph(character)).bitmap);
        mPage = AtlasPage::arrange(bitmaps, MAX_PAGE_SIDE).value();
    }

    std::string image() const { return toPng(mPage.bitmap); }

    std::string description() const {
        // A whole number, so that glyphs keep the pixel rows they were drawn for.
        const int baseline = int(std::lround(mStyle.baseline * mDensity));
        std::string xml =
            fmt::format("<font>\n<info face=\"{}\" size=\"{}\"/>\n<common lineHeight=\"{}\" base=\"{}\"/>\n",
                        mStyle.name, mSize, mStyle.lineHeight * mDensity, baseline);
        xml += "<chars>\n";
        for (std::size_t i = 0; i < CHARACTERS.size(); ++i) {
            const Raster& glyph = mGlyphs[i];
            // The offsets turn canvas positions into text positions, across from the pen and down
            // from the top of the line: with the pen at 24, a glyph's top at 12 and a baseline of
            // 15, yoffset is 3. A bitmap one pixel wide counts as blank and gets 0 for both.
            const bool blank = glyph.bitmap.width == 1;
            xml += fmt::format(
                "<char id=\"{}\" x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" xoffset=\"{}\" yoffset=\"{}\" "
                "xadvance=\"{}\"/>\n",
                unsigned(CHARACTERS[i]), mPage.spots[i].x, mPage.spots[i].y, glyph.bitmap.width, glyph.bitmap.height,
                blank ? 0 : glyph.offsetX - mPen, blank ? 0 : glyph.offsetY - mPen + baseline,
                shortNumber(mTypeface.advance(CHARACTERS[i]) * mSize + mStyle.tracking * mDensity));
        }
        return xml + "</chars>\n<kernings>\n" + kernings() + "</kernings>\n</font>\n";
    }

private:
    Raster drawGlyph(char32_t character) const {
        Canvas canvas(mPen * 2, mPen * 2);
        cairo_t* context = canvas.context();
        // Moves the letter right by half the outline, 0.675 points in the heading style. The
        // offsets are taken from the unmoved pen, so the shift carries over into the text.
        mTypeface.trace(context, character, mSize, mPen + mStyle.outline * mDensity / 2, mPen);
        cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
        // A stroke is centred on the path, hence the doubled widths. In the heading style the dark
        // stroke reaches 1.6 points outwards and the white one drawn over it 0.25, which leaves
        // 1.35 of outline.
        if (mStyle.outline > 0) {
            cairo_set_source_rgb(context, 0x2a / 255.0, 0x1f / 255.0, 0x33 / 255.0);
            cairo_set_line_width(context, 2 * (mStyle.weight + mStyle.outline) * mDensity);
            cairo_stroke_preserve(context);
        }
        cairo_set_source_rgb(context, 1, 1, 1);
        cairo_set_line_width(context, 2 * mStyle.weight * mDensity);
        cairo_stroke_preserve(context);
        cairo_fill(context);
        return Raster::trimmed(canvas.toBitmap());
    }

    /// Accented letters are too rare in the game's English to be worth their pairs.
    static bool isKerned(char32_t character) { return character <= '~' || character > 0xff; }

    std::string kernings() const {
        std::string xml;
        for (const char32_t first : CHARACTERS) {
            for (const char32_t second : CHARACTERS) {
                const double amount = isKerned(first) && isKerned(second) ? mTypeface.kerning(first, second) : 0;
                // Compared before scaling, so all densities list the same pairs. At a size of 16
                // pixels the limit is 0.24 of a pixel.
                if (std::abs(amount) >= MIN_KERNING)
                    xml += fmt::format("<kerning first=\"{}\" second=\"{}\" amount=\"{}\"/>\n", unsigned(first),
                                       unsigned(second), shortNumber(amount * mSize));
            }
        }
        return xml;
    }

    // The typeface and the style are held by reference and must outlive the font.
    const Typeface& mTypeface;
    const FontStyle& mStyle;
    double mDensity;
    // Must stay declared before mPen, whose initialiser reads it.
    double mSize;
    /// Both coordinates of the pen on a glyph's canvas.
    int mPen;
    std::vector<Raster> mGlyphs;
    AtlasPage mPage;
};

} // namespace

void packFonts(const Settings& settings, Pack& pack) {
    std::string ingredients = engine::readTextFile(TYPEFACE_FILE) + engine::encodeUtf8(CHARACTERS);
    // The binding has to name every field of FontStyle, so a new field does not compile until it
    // is dealt with here.
    for (const auto& [name, size, lineHeight, baseline, weight, outline, tracking] : FONTS)
        ingredients +=
            fmt::format("{} {} {} {} {} {} {};", name, size, lineHeight, baseline, weight, outline, tracking);

    for (const double density : settings.densities) {
        pack.addGroup(makeKey({RECIPE, ingredients, shortNumber(density)}), [&](Pack& group) {
            const Typeface typeface(TYPEFACE_FILE);
            for (const FontStyle& style : FONTS) {
                const BitmapFont font(typeface, style, density);
                const std::string stem = pictureFolder(density) / "theme_fonts" / style.name;
                group.add(stem + ".png", font.image());
                group.add(stem + ".fnt", font.description());
            }
        });
    }
}

// Stops at the first character that is not in CHARACTERS, which holds no tabs or line breaks
// either.
void requireGlyphs(std::string_view text, const Place& place) {
    for (const char32_t character : engine::decodeUtf8(text)) {
        if (CHARACTERS.find(character) == CHARACTERS.npos)
            place.fail(fmt::format("the fonts lack the character '{}' (U+{:04X})", engine::encodeUtf8({&character, 1}),
                                   unsigned(character)));
    }
}

} // namespace packer
