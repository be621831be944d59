/*
 * Reads one font file through two libraries: HarfBuzz supplies glyph numbers, advances and
 * kerning, and Cairo the outlines. Both open face 0 of the same file, so a glyph number found by
 * glyphOf in the one is valid in the other.
 */
#include "tools/packer/text/Typeface.h"

#include "engine/data/Error.h"

#include <cairo-ft.h>
#include <fmt/format.h>

namespace packer {
namespace {

/// Outlines are taken at this size and scaled down, where hinting has nothing left to move.
constexpr double TRACING_SIZE = 1000;

} // namespace

Typeface::Typeface(const std::filesystem::path& file) {
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    // The font keeps its own reference to the face, and the face to the blob, so the local
    // references can be released below.
    mShaper.reset(hb_font_create(face));
    mUnitsPerEm = hb_face_get_upem(face);
    hb_face_destroy(face);
    hb_blob_destroy(blob);

    FcPattern* pattern = FcPatternBuild(nullptr, FC_FILE, FcTypeString, file.c_str(), FC_INDEX, FcTypeInteger, 0,
                                        FC_HINTING, FcTypeBool, FcFalse, nullptr);
    mOutlines.reset(cairo_ft_font_face_create_for_pattern(pattern));
    FcPatternDestroy(pattern);
}

double Typeface::advance(char32_t character) const {
    // The font's scale stays at HarfBuzz's default, the units per em, so an advance of 600 in 1000
    // gives 0.6.
    return hb_font_get_glyph_h_advance(mShaper.get(), glyphOf(character)) / mUnitsPerEm;
}

double Typeface::kerning(char32_t first, char32_t second) const {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    const hb_codepoint_t pair[] = {first, second};
    hb_buffer_add_codepoints(buffer.get(), pair, 2, 0, 2);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(mShaper.get(), buffer.get(), &noLigatures, 1);
    unsigned count = 0;
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
    // The kerning is what shaping changes in the first letter's advance: 570 units instead of 600
    // in 1000 give -0.03. A pair that does not come out as two glyphs counts as unkerned.
    return count == 2 ? positions[0].x_advance / mUnitsPerEm - advance(first) : 0;
}

void Typeface::trace(cairo_t* context, char32_t character, double size, double x, double y) const {
    const cairo_glyph_t glyph{glyphOf(character), 0, 0};
    cairo_save(context);
    cairo_set_font_face(context, mOutlines.get());
    cairo_set_font_size(context, TRACING_SIZE);
    cairo_glyph_path(context, &glyph, 1);
    // Copied in unscaled coordinates and replayed under the new scale, which is 0.032 for size 32.
    cairo_path_t* large = cairo_copy_path(context);
    // Without this the large outline would stay in the path beside the scaled one.
    cairo_new_path(context);
    cairo_translate(context, x, y);
    cairo_scale(context, size / TRACING_SIZE, size / TRACING_SIZE);
    cairo_append_path(context, large);
    cairo_path_destroy(large);
    // Brings back the transform but leaves the path, so the caller's line widths are not scaled.
    cairo_restore(context);
}

hb_codepoint_t Typeface::glyphOf(char32_t character) const {
    hb_codepoint_t glyph = 0;
    if (!hb_font_get_nominal_glyph(mShaper.get(), character, &glyph))
        throw engine::Error(fmt::format("the typeface has no character U+{:04X}", unsigned(character)));
    return glyph;
}

} // namespace packer
