/*
 * Turns painted quads into batches of vertices and hands them to SDL. Between begin and end, fill,
 * draw and drawPart all lead to addQuad, which leaves out what the clip hides and asks batchFor
 * where the quad may go. Nothing is drawn until flush, which applies the clip in force at that
 * moment, so a change of clip has to flush first.
 */
#include "engine/display/Painter.h"

#include "engine/display/Texture.h"
#include "engine/display/TexturePage.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <span>

namespace engine {

namespace {

// Bounds the search for each quad. Stopping early costs a further draw call but never the drawing
// order.
constexpr std::size_t MAX_BATCHES_LOOKED_BACK = 12;
// Past this many quads a batch answers by its overall box alone, which may report an overlap that
// is not there but never misses one.
constexpr std::size_t MAX_QUADS_COMPARED = 128;
// Two triangles that share the edge between corners 1 and 2, top right and bottom left.
constexpr std::array QUAD_INDICES{0, 1, 2, 1, 3, 2};

// Colour 0xFF8000 at alpha 0.5 gives 128, 64, 0 and alpha 128. Bits above the lowest 24 are
// ignored, and alpha is expected to lie between 0 and 1.
std::array<std::uint8_t, 4> premultiply(Color color, float alpha) {
    const auto scaled = [alpha](Color channel) {
        return static_cast<std::uint8_t>(float(channel & 0xFF) * alpha + 0.5f);
    };
    return {scaled(color >> 16), scaled(color >> 8), scaled(color), scaled(0xFF)};
}

// Rounds the edges rather than the size, so that neighbouring areas still meet: x 0.4 and width
// 10.2 become 0 and 11, as the right edge 10.6 rounds to 11.
SDL_Rect toWholePixels(const Rect& rect) {
    const auto round = [](double value) { return static_cast<int>(std::lround(value)); };
    return {round(rect.x), round(rect.y), round(rect.right()) - round(rect.x), round(rect.bottom()) - round(rect.y)};
}

} // namespace

bool Painter::Batch::overlaps(const Box& box) const {
    return covered.overlaps(box) &&
           (quads.size() > MAX_QUADS_COMPARED ||
            std::any_of(quads.begin(), quads.end(), [&](const Box& quad) { return quad.overlaps(box); }));
}

void Painter::begin(Size targetSize) {
    mState = {{0, 0, targetSize.width, targetSize.height}};
    mUsedBatches = 0;
    mDrawCalls = 0;
}

void Painter::clear(Color color) {
    const auto [red, green, blue, alpha] = premultiply(color, 1);
    SDL_SetRenderDrawColor(mGpu.renderer(), red, green, blue, alpha);
    SDL_RenderClear(mGpu.renderer());
}

void Painter::end() {
    flush();
    SDL_RenderSetClipRect(mGpu.renderer(), nullptr);
    mLastDrawCalls = mDrawCalls;
}

void Painter::setState(const State& state) {
    // Must run before the state is replaced, because flush reads the old clip from it. A change of
    // opaque needs no flush, since each batch carries its own.
    if (state.clip != mState.clip) {
        flush();
    }
    mState = state;
}

void Painter::paint(DisplayObject& object, const Matrix& matrix, double alpha) {
    // Opaque passes down to whatever the object paints within this call, and is put back so that
    // its siblings are not affected.
    const bool wasOpaque = mState.opaque;
    mState.opaque = wasOpaque || object.opaque();
    object.paint(*this, matrix, alpha);
    mState.opaque = wasOpaque;
}

void Painter::fill(const Matrix& matrix, const Rect& area, const CornerColors& colors, double alpha) {
    addQuad(matrix, area, nullptr, {}, colors, alpha);
}

void Painter::draw(const Matrix& matrix, const Rect& area, const Texture& texture, const CornerColors& colors,
                   double alpha) {
    const Texture::Frame& frame = texture.frame();
    if (frame.region.isEmpty()) {
        return;
    }
    // A full width of 100 drawn 200 wide stretches by 2, so a region 50 wide at offset 10 lands 20
    // from the left and is 100 wide.
    const double stretchX = area.width / frame.fullSize.width;
    const double stretchY = area.height / frame.fullSize.height;
    const Rect painted{area.x + frame.offset.x * stretchX, area.y + frame.offset.y * stretchY,
                       frame.region.width * stretchX, frame.region.height * stretchY};
    addQuad(matrix, painted, texture.page().get(), frame.region, colors, alpha);
}

void Painter::drawPart(const Matrix& matrix, const Rect& area, const Texture& texture, const Rect& part,
                       const CornerColors& colors, double alpha) {
    const Rect paintedArea = texture.paintedArea();
    // Trimmed margins have no pixels in the page, so the part is cut to what is painted. That
    // remainder is then mapped twice: into the target area, and into the page's region.
    const Rect painted = part.intersected(paintedArea);
    if (!painted.isEmpty() && !area.isEmpty()) {
        addQuad(matrix, Matrix::mapping(part, area).apply(painted), texture.page().get(),
                Matrix::mapping(paintedArea, texture.frame().region).apply(painted), colors, alpha);
    }
}

void Painter::addQuad(const Matrix& matrix, const Rect& area, TexturePage* page, const Rect& pixels,
                      const CornerColors& colors, double alpha) {
    const Rect bounds = matrix.apply(area);
    const Rect& clip = mState.clip;
    // Put so that a position that is not a number is left out too.
    if (!(bounds.x < clip.right() && bounds.right() > clip.x && bounds.y < clip.bottom() && bounds.bottom() > clip.y) ||
        bounds.isEmpty() || clip.isEmpty()) {
        return;
    }
    const Box box{float(bounds.x), float(bounds.y), float(bounds.right()), float(bounds.bottom())};
    Rect coordinates;
    if (page) {
        page->texture();
        const Point unit = page->unitsPerPixel();
        coordinates = {pixels.x * unit.x, pixels.y * unit.y, pixels.width * unit.x, pixels.height * unit.y};
    }
    // A faded quad has to blend even inside an opaque object.
    Batch& batch = batchFor(page, mState.opaque && alpha >= 1, box);
    // A plain fill has joined a page's batch. All its corners sample the one white spot, so only
    // the vertex colours show.
    if (!page && batch.page) {
        coordinates = {batch.page->whiteSpot()->x, batch.page->whiteSpot()->y};
    }
    // Bit 0 of the corner picks right and bit 1 picks bottom, which matches the order of
    // CornerColors.
    for (std::size_t corner = 0; corner < colors.size(); ++corner) {
        const bool right = corner & 1;
        const bool bottom = corner & 2;
        const Point at = matrix.apply(Point{right ? area.right() : area.x, bottom ? area.bottom() : area.y});
        batch.vertices.push_back({float(at.x), float(at.y), premultiply(colors[corner], float(alpha)),
                                  float(right ? coordinates.right() : coordinates.x),
                                  float(bottom ? coordinates.bottom() : coordinates.y)});
    }
    batch.quads.push_back(box);
    batch.covered = {std::min(batch.covered.left, box.left), std::min(batch.covered.top, box.top),
                     std::max(batch.covered.right, box.right), std::max(batch.covered.bottom, box.bottom)};
}

Painter::Batch& Painter::batchFor(TexturePage* page, bool opaque, const Box& box) {
    // Walks from the newest batch back. Joining an older one draws the quad beneath every later
    // batch, so the walk ends at the first batch that does not match and overlaps it. A match
    // needs no overlap test, as quads within a batch keep their order.
    for (std::size_t back = 1; back <= std::min(mUsedBatches, MAX_BATCHES_LOOKED_BACK); ++back) {
        Batch& batch = mBatches[mUsedBatches - back];
        // A batch without a page already equals a null page, so the white spot is only asked of a
        // real one.
        if (batch.opaque == opaque && (batch.page == page || (!page && batch.page->whiteSpot()))) {
            return batch;
        }
        if (batch.overlaps(box)) {
            break;
        }
    }
    if (mUsedBatches == mBatches.size()) {
        mBatches.emplace_back();
    }
    Batch& batch = mBatches[mUsedBatches++];
    batch.page = page;
    batch.opaque = opaque;
    batch.covered = box;
    batch.quads.clear();
    batch.vertices.clear();
    return batch;
}

void Painter::flush() {
    const SDL_Rect clip = toWholePixels(mState.clip);
    // Reset before the early return, so quads gathered under an empty clip are dropped and not
    // carried into the next one.
    const std::size_t used = std::exchange(mUsedBatches, 0);
    if (used == 0 || SDL_RectEmpty(&clip)) {
        return;
    }
    SDL_RenderSetClipRect(mGpu.renderer(), &clip);
    for (const Batch& batch : std::span(mBatches.data(), used)) {
        const std::size_t numIndices = batch.quads.size() * QUAD_INDICES.size();
        // The list only grows and every batch uses its start, as the pattern is the same for all:
        // quad 1 has the indices 4, 5, 6, 5, 7, 6.
        for (std::size_t index = mIndices.size(); index < numIndices; ++index) {
            mIndices.push_back(int(index / QUAD_INDICES.size() * 4) + QUAD_INDICES[index % QUAD_INDICES.size()]);
        }
        SDL_Texture* texture = batch.page ? batch.page->texture() : nullptr;
        const Gpu::Blend blend = batch.opaque ? Gpu::Blend::None : Gpu::Blend::Premultiplied;
        texture ? Gpu::setBlend(texture, blend) : mGpu.setDrawBlend(blend);
        // A batch in use has at least one quad, since addQuad fills it straight after batchFor.
        // SDL strides over whole vertices, so x must stay next to y, and u next to v.
        const Vertex& first = batch.vertices.front();
        SDL_RenderGeometryRaw(mGpu.renderer(), texture, &first.x, sizeof(Vertex),
                              reinterpret_cast<const SDL_Color*>(first.color.data()), sizeof(Vertex), &first.u,
                              sizeof(Vertex), int(batch.vertices.size()), mIndices.data(), int(numIndices),
                              sizeof(int));
        ++mDrawCalls;
    }
}

} // namespace engine
