#include "tools/packer/art/Marks.h"

#include "engine/data/Numbers.h"
#include "engine/data/Text.h"
#include "tools/packer/art/Expression.h"
#include "tools/packer/art/Raster.h"

#include <algorithm>
#include <fmt/format.h>
#include <pugixml.hpp>
#include <regex>
#include <sstream>

namespace packer {
namespace {

/// Pixels a point: enough to find a mark to a point.
constexpr double DENSITY = 2;
/// Fainter pixels are soft edges and glows.
constexpr int SOLID_ALPHA = 64;
/// Eyes and brows that lie this close, in points, belong to one face.
constexpr double SAME_FACE_GAP = 2;
/// Letters and words that lie this close, in points, read as one text: wider than a space at the sizes drawn.
constexpr double SAME_TEXT_GAP = 8;

/// The composer gives every id the prefix of the picture that it comes from.
const std::regex FACE_ID(R"(-(head|eyes|open[0-9]+|shut[0-9]+)$)");
const std::regex WORDS_ID(R"(-words$)");

/// Hides all but the marked parts. Visibility, unlike opacity or display, can be switched back on below a hidden group.
bool isolate(pugi::xml_document& document, const std::regex& marked) {
    bool found = false;
    for (const pugi::xpath_node node : document.select_nodes("//*[@id]")) {
        pugi::xml_node element = node.node();
        if (std::regex_search(element.attribute("id").value(), marked)) {
            element.remove_attribute("visibility");
            element.append_attribute("visibility") = "visible";
            found = true;
        }
    }
    // A clip's shapes clip only while visible, and a hidden clip hides all that it clips.
    for (const pugi::xpath_node node : document.select_nodes("//clipPath | //mask")) {
        pugi::xml_node element = node.node();
        element.remove_attribute("visibility");
        element.append_attribute("visibility") = "visible";
    }
    document.document_element().append_attribute("visibility") = "hidden";
    return found;
}

struct PixelBox {
    int left, top, right, bottom;
};

/// The boxes around the groups of solid pixels that touch, diagonals included.
std::vector<PixelBox> solidRegions(const engine::Bitmap& bitmap) {
    const int width = bitmap.width, height = bitmap.height;
    std::vector<bool> seen(std::size_t(width) * height);
    const auto solid = [&](int x, int y) { return bitmap.pixels[(std::size_t(y) * width + x) * 4 + 3] >= SOLID_ALPHA; };
    std::vector<PixelBox> regions;
    std::vector<std::pair<int, int>> stack;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (seen[std::size_t(y) * width + x] || !solid(x, y))
                continue;
            PixelBox box{x, y, x + 1, y + 1};
            stack.assign(1, {x, y});
            seen[std::size_t(y) * width + x] = true;
            while (!stack.empty()) {
                const auto [px, py] = stack.back();
                stack.pop_back();
                box = {std::min(box.left, px), std::min(box.top, py), std::max(box.right, px + 1),
                       std::max(box.bottom, py + 1)};
                for (int ny = std::max(py - 1, 0); ny <= std::min(py + 1, height - 1); ++ny) {
                    for (int nx = std::max(px - 1, 0); nx <= std::min(px + 1, width - 1); ++nx) {
                        if (!seen[std::size_t(ny) * width + nx] && solid(nx, ny)) {
                            seen[std::size_t(ny) * width + nx] = true;
                            stack.emplace_back(nx, ny);
                        }
                    }
                }
            }
            regions.push_back(box);
        }
    }
    return regions;
}

bool near(const MarkBox& a, const MarkBox& b, double gap) {
    return a[0] - gap <= b[0] + b[2] && b[0] - gap <= a[0] + a[2] && a[1] - gap <= b[1] + b[3] &&
           b[1] - gap <= a[1] + a[3];
}

MarkBox united(const MarkBox& a, const MarkBox& b) {
    const double left = std::min(a[0], b[0]), top = std::min(a[1], b[1]);
    return {left, top, std::max(a[0] + a[2], b[0] + b[2]) - left, std::max(a[1] + a[3], b[1] + b[3]) - top};
}

std::vector<MarkBox> mergeNeighbours(std::vector<MarkBox> boxes, double gap) {
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t at = 0; at < boxes.size() && !merged; ++at) {
            for (std::size_t other = at + 1; other < boxes.size() && !merged; ++other) {
                if (near(boxes[at], boxes[other], gap)) {
                    boxes[at] = united(boxes[at], boxes[other]);
                    boxes.erase(boxes.begin() + std::ptrdiff_t(other));
                    merged = true;
                }
            }
        }
    }
    return boxes;
}

std::vector<MarkBox> findBoxes(const std::string& svg, double width, double height, const Place& place,
                               const std::regex& marked, double gap) {
    pugi::xml_document document;
    if (!document.load_string(svg.c_str()) || !isolate(document, marked))
        return {};
    std::ostringstream isolated;
    document.save(isolated, "", pugi::format_raw);
    const engine::Bitmap bitmap = renderSvg(isolated.str(), width * DENSITY, height * DENSITY, place);
    std::vector<MarkBox> boxes;
    for (const auto& [left, top, right, bottom] : solidRegions(bitmap))
        boxes.push_back({left / DENSITY, top / DENSITY, (right - left) / DENSITY, (bottom - top) / DENSITY});
    return mergeNeighbours(std::move(boxes), gap);
}

std::vector<MarkBox> boxesIn(const std::string& numbers) {
    std::vector<MarkBox> boxes;
    const std::vector<std::string> words = engine::split(numbers, " ");
    for (std::size_t at = 0; at + 4 <= words.size(); at += 4) {
        boxes.push_back({engine::textToNumber(words[at]), engine::textToNumber(words[at + 1]),
                         engine::textToNumber(words[at + 2]), engine::textToNumber(words[at + 3])});
    }
    return boxes;
}

} // namespace

std::string PictureMarks::serialise() const {
    return boxNumbers(faces) + "\n" + boxNumbers(words);
}

PictureMarks PictureMarks::deserialise(const std::string& text) {
    const std::size_t lineEnd = text.find('\n');
    return {boxesIn(text.substr(0, lineEnd)),
            lineEnd == text.npos ? std::vector<MarkBox>{} : boxesIn(text.substr(lineEnd + 1))};
}

bool hasMarkedParts(const std::string& svg) {
    constexpr std::string_view MARK_WORDS[] = {"-head\"", "-eyes\"", "-open", "-shut", "-words\""};
    return std::ranges::any_of(MARK_WORDS, [&](std::string_view word) { return svg.find(word) != svg.npos; });
}

PictureMarks findMarks(const std::string& svg, double width, double height, const Place& place) {
    return {findBoxes(svg, width, height, place, FACE_ID, SAME_FACE_GAP),
            findBoxes(svg, width, height, place, WORDS_ID, SAME_TEXT_GAP)};
}

std::string boxNumbers(const std::vector<MarkBox>& boxes) {
    std::vector<std::string> numbers;
    for (const MarkBox& box : boxes) {
        for (const double number : box)
            numbers.push_back(shortNumber(number));
    }
    return fmt::format("{}", fmt::join(numbers, " "));
}

} // namespace packer
