#pragma once

#include "engine/display/DisplayObject.h"

#include <array>
#include <vector>

namespace engine {

class Gpu;
class Texture;
class TexturePage;

/// Gathers a frame's quads into as few draw calls as their order allows: a quad joins an earlier batch of its page when
/// nothing drawn since then lies under it.
class Painter {
public:
    /// Top left, top right, bottom left, bottom right.
    using CornerColors = std::array<Color, 4>;

    struct State {
        /// In the target's pixels.
        Rect clip;
        bool opaque = false;
    };

    explicit Painter(Gpu& gpu) : mGpu(gpu) {}

    void begin(Size targetSize);
    void clear(Color color);
    void end();

    const State& state() const { return mState; }
    void setState(const State& state);

    void paint(DisplayObject& object, const Matrix& matrix, double alpha);

    void fill(const Matrix& matrix, const Rect& area, const CornerColors& colors, double alpha);
    /// Stretches the whole texture, trimmed margins included, over `area`.
    void draw(const Matrix& matrix, const Rect& area, const Texture& texture, const CornerColors& colors, double alpha);
    /// Stretches `part` of the texture, given in points, over `area`.
    void drawPart(const Matrix& matrix, const Rect& area, const Texture& texture, const Rect& part,
                  const CornerColors& colors, double alpha);

    /// Of the last finished frame.
    int drawCalls() const { return mLastDrawCalls; }

private:
    struct Vertex {
        float x, y;
        std::array<std::uint8_t, 4> color;
        float u, v;
    };
    struct Box {
        float left, top, right, bottom;

        bool overlaps(const Box& other) const {
            return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
        }
    };
    struct Batch {
        TexturePage* page = nullptr;
        bool opaque = false;
        Box covered{};
        std::vector<Box> quads;
        std::vector<Vertex> vertices;

        bool overlaps(const Box& box) const;
    };

    void addQuad(const Matrix& matrix, const Rect& area, TexturePage* page, const Rect& pixels,
                 const CornerColors& colors, double alpha);
    Batch& batchFor(TexturePage* page, bool opaque, const Box& box);
    void flush();

    Gpu& mGpu;
    State mState;
    // Batches past the used ones keep their memory, so that a steady frame allocates nothing.
    std::vector<Batch> mBatches;
    std::size_t mUsedBatches = 0;
    std::vector<int> mIndices;
    int mDrawCalls = 0;
    int mLastDrawCalls = 0;
};

} // namespace engine
