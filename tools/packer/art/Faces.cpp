#include "tools/packer/art/Faces.h"

#include "tools/packer/art/Expression.h"
#include "tools/packer/art/Raster.h"

#include <algorithm>
#include <fmt/format.h>
#include <pugixml.hpp>
#include <regex>
#include <sstream>

namespace packer {
namespace {

/// Pixels a point: enough to find a face to a point.
constexpr double DENSITY = 2;
/// Fainter pixels are soft edges and glows.
constexpr int SOLID_ALPHA = 64;
/// Eyes and brows that lie this close, in points, belong to one face.
constexpr double SAME_FACE_GAP = 2;

/// The composer gives every id the prefix of the picture that it comes from.
const std::regex FACE_ID(R"(-(head|eyes|open[0-9]+|shut[0-9]+)$)");

/// Hides all but the faces. Visibility, unlike opacity or display, can be switched back on below a hidden group.
bool isolateFaces(pugi::xml_document& document) {
    bool found = false;
    for (const pugi::xpath_node node : document.select_nodes("//*[@id]")) {
        pugi::xml_node element = node.node();
        if (std::regex_search(element.attribute("id").value(), FACE_ID)) {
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

bool near(const FaceBox& a, const FaceBox& b) {
    return a[0] - SAME_FACE_GAP <= b[0] + b[2] && b[0] - SAME_FACE_GAP <= a[0] + a[2] &&
           a[1] - SAME_FACE_GAP <= b[1] + b[3] && b[1] - SAME_FACE_GAP <= a[1] + a[3];
}

FaceBox united(const FaceBox& a, const FaceBox& b) {
    const double left = std::min(a[0], b[0]), top = std::min(a[1], b[1]);
    return {left, top, std::max(a[0] + a[2], b[0] + b[2]) - left, std::max(a[1] + a[3], b[1] + b[3]) - top};
}

std::vector<FaceBox> mergeNeighbours(std::vector<FaceBox> boxes) {
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t at = 0; at < boxes.size() && !merged; ++at) {
            for (std::size_t other = at + 1; other < boxes.size() && !merged; ++other) {
                if (near(boxes[at], boxes[other])) {
                    boxes[at] = united(boxes[at], boxes[other]);
                    boxes.erase(boxes.begin() + std::ptrdiff_t(other));
                    merged = true;
                }
            }
        }
    }
    return boxes;
}

} // namespace

std::vector<FaceBox> findFaces(const std::string& svg, double width, double height, const Place& place) {
    pugi::xml_document document;
    if (!document.load_string(svg.c_str()) || !isolateFaces(document))
        return {};
    std::ostringstream isolated;
    document.save(isolated, "", pugi::format_raw);
    const engine::Bitmap bitmap = renderSvg(isolated.str(), width * DENSITY, height * DENSITY, place);
    std::vector<FaceBox> boxes;
    for (const auto& [left, top, right, bottom] : solidRegions(bitmap))
        boxes.push_back({left / DENSITY, top / DENSITY, (right - left) / DENSITY, (bottom - top) / DENSITY});
    return mergeNeighbours(std::move(boxes));
}

std::string faceNumbers(const std::vector<FaceBox>& faces) {
    std::vector<std::string> numbers;
    for (const FaceBox& face : faces) {
        for (const double number : face)
            numbers.push_back(shortNumber(number));
    }
    return fmt::format("{}", fmt::join(numbers, " "));
}

} // namespace packer
