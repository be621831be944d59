/*
 * Draws a sheet of chosen frames for a person to look at. The subjects select frames from the
 * library, these are laid out in rows as cells, and the sheet is made just large enough for all
 * cells and labels. Each cell is then painted in turn: backdrop, frame, label. A subject that
 * matches nothing stops the work before anything is drawn.
 */
#include "tools/packer/art/ContactSheet.h"

#include "engine/data/Error.h"
#include "tools/packer/art/Canvas.h"
#include "tools/packer/art/SvgComposer.h"
#include "tools/packer/art/SvgSource.h"

#include <cmath>
#include <fmt/format.h>
#include <utility>

namespace packer {
namespace {

namespace fs = std::filesystem;

constexpr int GAP = 6;
constexpr int LABEL_HEIGHT = 14;
constexpr double LABEL_FONT_SIZE = 11;
// An estimate for reserving room, not a measurement: a name of 10 characters is given 56 pixels.
constexpr double LABEL_CHARACTER_WIDTH = 5.6;
// Faults in the request itself, such as an unknown backdrop, are reported at this place, since no
// source file is to blame.
const Place COMMAND_LINE{"command line"};

struct Cell {
    const Frame* frame;
    cairo_rectangle_t area;
};

bool matches(const Frame& frame, const std::string& subject) {
    // A subject with a slash or ending in ".svg" is a path, and matches the file itself or
    // whatever lies below the folder. The relative path starts with ".." exactly when the source
    // is outside. Other subjects are the start of a frame's name or the last folder of its home.
    if (subject.ends_with(".svg") || subject.find('/') != subject.npos) {
        const fs::path below = fs::absolute(placeOf(frame.drawing->element).file)
                                   .lexically_normal()
                                   .lexically_relative(fs::absolute(subject).lexically_normal());
        return *below.begin() != "..";
    }
    return frame.name.starts_with(subject) || frame.home.filename() == subject;
}

std::vector<const Frame*> selectFrames(const std::vector<std::string>& subjects, const ArtLibrary& library) {
    std::vector<const Frame*> frames;
    // Frames come in the order of the subjects, and one that matches two subjects appears twice.
    for (const std::string& subject : subjects) {
        const std::size_t before = frames.size();
        for (const Frame& frame : library.frames()) {
            if (matches(frame, subject))
                frames.push_back(&frame);
        }
        if (frames.size() == before)
            throw engine::Error(fmt::format("no picture matches '{}'", subject));
    }
    return frames;
}

std::vector<Cell> layOut(const std::vector<const Frame*>& frames, double zoom, int sheetWidth) {
    std::vector<Cell> cells;
    double x = GAP, y = GAP, rowHeight = 0;
    for (const Frame* frame : frames) {
        const double width = std::ceil(frame->drawing->width * zoom);
        const double height = std::ceil(frame->drawing->height * zoom);
        const double room = std::max(width, std::ceil(double(frame->name.size()) * LABEL_CHARACTER_WIDTH));
        // The first cell of a row is placed even if it is too wide for the sheet, as a new row
        // would not help it.
        if (x > GAP && x + room + GAP > sheetWidth) {
            x = GAP;
            y += std::exchange(rowHeight, 0) + LABEL_HEIGHT + GAP;
        }
        cells.push_back({frame, {x, y, width, height}});
        // The room covers the label as well, so a long name under a narrow picture does not run
        // into the next one.
        x += room + GAP;
        rowHeight = std::max(rowHeight, height);
    }
    return cells;
}

void drawFrame(Canvas& canvas, const Frame& frame, const cairo_rectangle_t& area, const ArtLibrary& library) {
    canvas.drawSvg(composeSvg(frame, library), area, placeOf(frame.drawing->element));
}

/// The backdrop is repeated across the cell, with its foot on the cell's.
void drawBackdrop(Canvas& canvas, const Frame& backdrop, const cairo_rectangle_t& area, double zoom,
                  const ArtLibrary& library) {
    const double width = backdrop.drawing->width * zoom;
    const double height = backdrop.drawing->height * zoom;
    // The last copy may reach past the cell, as may a backdrop taller than it; the caller's clip
    // cuts both off. The width must be above 0 for the loop to end.
    for (double x = 0; x < area.width; x += width)
        drawFrame(canvas, backdrop, {area.x + x, area.y + area.height - height, width, height}, library);
}

void drawLabel(cairo_t* context, const Cell& cell, bool outlineBox) {
    cairo_set_line_width(context, 1);
    if (outlineBox) {
        cairo_set_source_rgb(context, 1, 0, 1);
        // Half a pixel outwards, a line of width 1 fills exactly the ring of pixels around the
        // cell and covers none of the picture.
        cairo_rectangle(context, cell.area.x - 0.5, cell.area.y - 0.5, cell.area.width + 1, cell.area.height + 1);
        cairo_stroke(context);
    }
    cairo_select_font_face(context, "Comic Neue", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(context, LABEL_FONT_SIZE);
    cairo_move_to(context, cell.area.x, cell.area.y + cell.area.height + LABEL_FONT_SIZE);
    cairo_text_path(context, cell.frame->name.c_str());
    cairo_set_source_rgb(context, 0.1, 0.1, 0.1);
    cairo_set_line_width(context, 2.5);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    // The dark outline goes first and keeps the path, so that the white fill lands on top and the
    // letters show on any background.
    cairo_stroke_preserve(context);
    cairo_set_source_rgb(context, 1, 1, 1);
    cairo_fill(context);
}

} // namespace

engine::Bitmap ContactSheet::draw(const ArtLibrary& library) const {
    const std::vector<Cell> cells = layOut(selectFrames(subjects, library), zoom, width);
    double right = 1, bottom = 1;
    for (const auto& [frame, area] : cells) {
        const double labelWidth = double(frame->name.size()) * LABEL_CHARACTER_WIDTH;
        // The label counts here too, or the last name in a row could be cut off. A cell wider than
        // the requested width makes the sheet wider.
        right = std::max(right, std::ceil(area.x + std::max(area.width, labelWidth) + GAP));
        bottom = std::max(bottom, area.y + area.height + LABEL_HEIGHT + GAP);
    }
    Canvas canvas{int(right), int(bottom)};
    const bool overColour = background.starts_with('#');
    // When the background names a picture, the sheet itself gets the default colour and the
    // picture is drawn only inside the cells.
    canvas.drawSvg(
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="{}" height="{}" fill="{}"/></svg>)", right,
                    bottom, overColour ? background : ContactSheet().background),
        {0, 0, right, bottom}, COMMAND_LINE);
    for (const Cell& cell : cells) {
        cairo_save(canvas.context());
        cairo_rectangle(canvas.context(), cell.area.x, cell.area.y, cell.area.width, cell.area.height);
        cairo_clip(canvas.context());
        if (!overColour)
            drawBackdrop(canvas, library.find(background, {}, COMMAND_LINE), cell.area, zoom, library);
        drawFrame(canvas, *cell.frame, cell.area, library);
        // The clip has to end before the label, which lies below the cell, and the outline, which
        // lies around it.
        cairo_restore(canvas.context());
        drawLabel(canvas.context(), cell, outlineBoxes);
    }
    return canvas.toBitmap();
}

} // namespace packer
