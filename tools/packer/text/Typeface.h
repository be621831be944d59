#pragma once

#include <cairo.h>
#include <filesystem>
#include <hb.h>
#include <memory>

namespace packer {

/// The outlines and spacing of a font file. Lengths are fractions of the font size.
class Typeface {
public:
    explicit Typeface(const std::filesystem::path& file);

    double advance(char32_t character) const;
    double kerning(char32_t first, char32_t second) const;

    /// Makes the character's unhinted outline the path of a fresh context, with the pen on the baseline at x, y.
    void trace(cairo_t* context, char32_t character, double size, double x, double y) const;

private:
    hb_codepoint_t glyphOf(char32_t character) const;

    std::unique_ptr<hb_font_t, decltype(&hb_font_destroy)> mShaper{nullptr, hb_font_destroy};
    std::unique_ptr<cairo_font_face_t, decltype(&cairo_font_face_destroy)> mOutlines{nullptr, cairo_font_face_destroy};
    double mUnitsPerEm = 1;
};

} // namespace packer
