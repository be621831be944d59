/*
 * Reads a picture element of an SVG source into a drawing with its box, pivot and definitions, and
 * expands it into a still frame and numbered animation frames. Settings may stand on the picture
 * or on an element around it, and the nearest one counts. Frames point at their drawing, which
 * must therefore outlive them and stay where it is.
 */
#include "tools/packer/art/Drawing.h"

#include "engine/data/Numbers.h"
#include "engine/data/Text.h"
#include "tools/packer/art/SvgSource.h"

#include <algorithm>
#include <fmt/format.h>

namespace packer {
namespace {

// Frame numbers are written with four digits, so this is the most that keeps names equally long.
constexpr int MAX_FRAMES = 9999;
constexpr double MAX_SIDE_POINTS = 2048;

// The text can come in several runs, such as plain text and CDATA, which are joined here.
std::string textOf(pugi::xml_node element) {
    std::string text;
    for (const pugi::xml_node run : element.children())
        text += run.value();
    return text;
}

void appendRules(std::vector<StyleRule>& rules, pugi::xml_node style) {
    std::string css = textOf(style);
    for (std::size_t open = css.find("/*"); open != css.npos; open = css.find("/*")) {
        const std::size_t close = css.find("*/", open + 2);
        css.erase(open, close == css.npos ? close : close + 2 - open);
    }
    for (const std::string& rule : splitWords(engine::trim(css), "}")) {
        // Exactly one "{" is allowed before each "}", so nested blocks such as @media are refused.
        // A list like ".a, .b" becomes two rules with the same body.
        const std::vector<std::string> halves = engine::split(rule, "{");
        if (halves.size() != 2)
            placeOf(style).fail(fmt::format("'{}' is not a style rule", engine::trim(rule)));
        for (const std::string& selector : splitWords(halves[0], ","))
            rules.push_back({engine::trim(selector), halves[1], style});
    }
}

/// The picture itself if it has the attribute, else the <svg> around it, else nothing.
pugi::xml_node holderOf(pugi::xml_node element, const char* attribute) {
    while (element && !element.attribute(attribute))
        element = element.parent();
    return element;
}

// Gives an empty text if no element has the attribute. Comparing with "no" thus leaves a setting
// on by default, and comparing with "yes" leaves it off.
std::string_view setting(pugi::xml_node element, const char* attribute) {
    return holderOf(element, attribute).attribute(attribute).value();
}

void readBox(Drawing& drawing) {
    pugi::xml_node holder = drawing.element;
    // Size and viewBox are read from one and the same element, never mixed: a picture with any of
    // these attributes ignores those of its parent.
    if (!holder.attribute("size") && !holder.attribute("viewBox") && !holder.attribute("width"))
        holder = holder.parent();
    std::vector<double> size;
    if (holder.attribute("size"))
        size = numbersOf(holder, "size", 2);
    else if (holder.attribute("width"))
        size = {numbersOf(holder, "width", 1)[0], numbersOf(holder, "height", 1)[0]};
    if (size.empty() && !holder.attribute("viewBox"))
        placeOf(drawing.element).fail("the picture has neither a size nor a viewBox");
    // Either one can stand in for the other. A size of 40 x 20 alone gives the view 0, 0, 40, 20,
    // and a viewBox alone makes one unit one point.
    const auto view =
        holder.attribute("viewBox") ? numbersOf(holder, "viewBox", 4) : std::vector{0., 0., size[0], size[1]};
    drawing.viewBox = {view[0], view[1], view[2], view[3]};
    drawing.width = size.empty() ? view[2] : size[0];
    drawing.height = size.empty() ? view[3] : size[1];
    // The view's sides are checked as well, because the pivot is divided by them.
    if (std::min({drawing.width, drawing.height, view[2], view[3]}) <= 0 ||
        std::max(drawing.width, drawing.height) > MAX_SIDE_POINTS)
        placeOf(holder).fail(fmt::format("a side must be above 0 and at most {} points", MAX_SIDE_POINTS));
}

void appendAnimation(std::vector<Frame>& frames, pugi::xml_node animation, const Frame& still) {
    const Place place = placeOf(animation);
    const int count = engine::toInt(numbersOf(animation, "frames", 1)[0]);
    if (count < 1 || count > MAX_FRAMES)
        place.fail(fmt::format("an animation has 1 to {} frames", MAX_FRAMES));
    std::string prefix = animation.attribute("name").as_string(still.name.c_str());
    // Names count from 1 and get one underscore either way: "walk" and "walk_" both start at
    // "walk_0001".
    if (!prefix.ends_with('_'))
        prefix += '_';
    int number = 0;
    for (Pose& pose : posesOf(textOf(animation), count, setting(animation, "loop") != "no", place))
        frames.push_back({fmt::format("{}{:04}", prefix, ++number), still.drawing, std::move(pose), still.home});
}

} // namespace

void Definitions::collect(pugi::xml_node parent) {
    for (const pugi::xml_node child : parent.children()) {
        const std::string_view name = child.name();
        // What a picture defines stays its own and is not offered to its siblings.
        if (name == "picture")
            continue;
        if (name == "style")
            appendRules(rules, child);
        // A later element with the same id replaces the earlier one.
        if (const pugi::xml_attribute id = child.attribute("id"))
            elements[id.value()] = child;
        collect(child);
    }
}

Drawing::Drawing(pugi::xml_node element, const std::string& fileStem)
    : element(element), name(element.attribute("name").as_string(fileStem.c_str())),
      trim(setting(element, "trim") != "no") {
    readBox(*this);
    if (const pugi::xml_node holder = holderOf(element, "pivot")) {
        const std::vector<double> point = numbersOf(holder, "pivot", 2);
        // Turns view units into points, and so needs the box read first. With a view of 80 x 40
        // from the origin and a size of 40 x 20, the pivot (20, 10) becomes (10, 5).
        pivot = {(point[0] - viewBox[0]) * width / viewBox[2], (point[1] - viewBox[1]) * height / viewBox[3]};
    }
    // The surrounding <svg> is collected first, so that the picture's own ids win. A root's parent
    // is the document, which is skipped.
    if (element.parent().type() == pugi::node_element)
        definitions.collect(element.parent());
    definitions.collect(element);
}

bool Frame::inAtlas() const {
    return isAtlasFolder(home);
}

std::vector<Frame> framesOf(const Drawing& drawing, const std::filesystem::path& home) {
    // The still of an animated picture is packed only with still="yes", yet it is always the first
    // frame listed and can be found by name.
    const bool packed = setting(drawing.element, "packed") != "no" &&
                        (!drawing.element.child("animation") || setting(drawing.element, "still") == "yes");
    const Frame still{drawing.name, &drawing, {}, home, packed};
    std::vector<Frame> frames{still};
    for (const pugi::xml_node animation : drawing.element.children("animation"))
        appendAnimation(frames, animation, still);
    return frames;
}

bool isAtlasFolder(const std::filesystem::path& folder) {
    return folder.filename().string().starts_with("spritesheet_");
}

} // namespace packer
