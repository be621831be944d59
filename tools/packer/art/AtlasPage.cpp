/*
 * Packs bitmaps onto one page and copies their pixels there. Equal bitmaps are merged first, then
 * the rest are laid out at several page widths, and the layout with the smallest area within the
 * limit is painted. Placement works on boxes that include the margin, while the spots handed out
 * are those of the bitmaps themselves.
 */
#include "tools/packer/art/AtlasPage.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <map>
#include <tuple>

namespace packer {
namespace {

using engine::Bitmap;
using Spot = AtlasPage::Spot;

// Every bitmap has this margin on all four sides, so two neighbours are at least 4 pixels apart.
constexpr int MARGIN = 2;
/// Page widths to try, as multiples of the side of a square of the bitmaps' area.
constexpr double WIDTH_FACTORS[] = {1.0, 1.05, 1.1, 1.2, 1.3, 1.5};

/// Tallest first, which packs best; bitmaps compare equal only when their pixels do.
struct PackingOrder {
    bool operator()(const Bitmap* a, const Bitmap* b) const {
        return std::tie(a->height, a->width, a->pixels) > std::tie(b->height, b->width, b->pixels);
    }
};

struct Layout {
    std::map<const Bitmap*, Spot, PackingOrder> spots;
    int width = 1;
    int height = 1;

    long area() const { return long(width) * height; }
};

/// The lower edge of everything placed so far: for each x where the edge steps, its depth from there on.
class Skyline {
public:
    explicit Skyline(int width) : mWidth(width) {}

    // Tries each step of the edge as the left side and takes the least depth, the leftmost on a
    // tie. On a page 10 wide, a 4 x 3 box goes to (0, 0) and leaves the steps 0:3 and 4:0; a 6 x 2
    // box then goes to (4, 0). The box must not be wider than the page, or no start qualifies.
    Spot place(int width, int height) {
        Spot best{0, INT_MAX};
        for (auto start = mSteps.begin(); start != mSteps.end() && start->first + width <= mWidth; ++start) {
            int depth = 0;
            for (auto step = start; step != mSteps.end() && step->first < start->first + width; ++step)
                depth = std::max(depth, step->second);
            if (depth < best.y)
                best = {start->first, depth};
        }
        // The edge right of the box keeps the depth it had there, which must be read before the
        // steps under the box are erased.
        const auto after = mSteps.upper_bound(best.x + width);
        const int depthAfter = std::prev(after)->second;
        mSteps.erase(mSteps.find(best.x), after);
        mSteps[best.x] = best.y + height;
        mSteps[best.x + width] = depthAfter;
        return best;
    }

private:
    int mWidth;
    std::map<int, int> mSteps{{0, 0}};
};

// Takes its layout by value, so each width tried starts from the same unplaced spots.
Layout layOut(Layout layout, int pageWidth) {
    Skyline skyline(pageWidth);
    for (auto& [bitmap, spot] : layout.spots) {
        const Spot corner = skyline.place(bitmap->width + 2 * MARGIN, bitmap->height + 2 * MARGIN);
        spot = {corner.x + MARGIN, corner.y + MARGIN};
        layout.width = std::max(layout.width, spot.x + bitmap->width + MARGIN);
        layout.height = std::max(layout.height, spot.y + bitmap->height + MARGIN);
    }
    return layout;
}

std::optional<Layout> tightestLayout(const std::vector<const Bitmap*>& bitmaps, int maxSide) {
    Layout unplaced;
    double area = 0;
    int widest = 1;
    for (const Bitmap* bitmap : bitmaps) {
        // Only the first of several equal bitmaps is inserted, so duplicates add nothing to the
        // area.
        if (unplaced.spots.emplace(bitmap, Spot()).second)
            area += double(bitmap->width + 2 * MARGIN) * (bitmap->height + 2 * MARGIN);
        widest = std::max(widest, bitmap->width + 2 * MARGIN);
    }
    std::optional<Layout> best;
    for (const double factor : WIDTH_FACTORS) {
        // The page is never narrower than the widest box, which the skyline relies on. If that
        // exceeds maxSide, the check below rejects the layout. An area of 10000 tries widths from
        // 100 to 150.
        Layout layout = layOut(unplaced, std::max(widest, std::min(maxSide, int(std::sqrt(area) * factor))));
        if (std::max(layout.width, layout.height) <= maxSide && (!best || layout.area() < best->area()))
            best = std::move(layout);
    }
    return best;
}

void paint(Bitmap& page, const Bitmap& bitmap, Spot spot) {
    const std::size_t stride = std::size_t(bitmap.width) * 4;
    // Rows above and below the bitmap repeat its first and last row. As those rows get their side
    // margins too, the corners are filled as well.
    for (int y = -MARGIN; y < bitmap.height + MARGIN; ++y) {
        const std::uint8_t* from = &bitmap.pixels[std::clamp(y, 0, bitmap.height - 1) * stride];
        std::uint8_t* to = &page.pixels[(std::size_t(spot.y + y) * page.width + spot.x) * 4];
        std::memcpy(to, from, stride);
        for (int x = 0; x < MARGIN; ++x) {
            std::memcpy(to - 4 * (x + 1), from, 4);
            std::memcpy(to + stride + 4 * x, from + stride - 4, 4);
        }
    }
}

} // namespace

std::optional<AtlasPage> AtlasPage::arrange(const std::vector<const Bitmap*>& bitmaps, int maxSide) {
    const std::optional<Layout> layout = tightestLayout(bitmaps, maxSide);
    if (!layout)
        return std::nullopt;
    AtlasPage page{{layout->width, layout->height, engine::Bytes(layout->area() * 4)}};
    for (const auto& [bitmap, spot] : layout->spots)
        paint(page.bitmap, *bitmap, spot);
    // Spots follow the order of the input. The lookup compares contents, so a duplicate finds the
    // spot of its equal.
    for (const Bitmap* bitmap : bitmaps)
        page.spots.push_back(layout->spots.at(bitmap));
    return page;
}

} // namespace packer
