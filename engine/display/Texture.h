#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/data/Bitmap.h"

#include <string>
#include <vector>

namespace engine {

class TexturePage;

/// A picture that can be drawn: a whole page of pixels, or one frame of an atlas. It keeps its page alive.
class Texture : public Object {
public:
    /// Where a picture lies on its page, in pixels. A trimmed frame's `region` sits at `offset` inside `fullSize`.
    struct Frame {
        Rect region;
        Point offset;
        Size fullSize;
        Point pivot;
    };

    /// `scale` is the number of pixels to a point.
    Texture(std::shared_ptr<TexturePage> page, double scale, std::string name = {});
    Texture(std::shared_ptr<TexturePage> page, double scale, const Frame& frame, std::string name = {});

    static Ref<Texture> fromBitmap(Bitmap bitmap, double scale);
    /// A filled rectangle with smooth round corners, see-through outside them.
    static Ref<Texture> roundedRectangle(Size size, double radius, Color color, double scale);

    /// The size in points, before trimming.
    double width() const { return mFrame.fullSize.width / mScale; }
    double height() const { return mFrame.fullSize.height / mScale; }
    /// The joint that the artist gave the picture, in points from its top left corner.
    Point pivot() const { return {mFrame.pivot.x / mScale, mFrame.pivot.y / mScale}; }
    /// The part that trimming left, in points.
    Rect paintedArea() const;
    const std::string& name() const { return mName; }

    /// Parts of a picture that the eye picks out, in points of its whole box, as the artist marked them.
    struct Marks {
        /// The characters' heads.
        std::vector<Rect> faces;
        /// Words drawn into the picture, as a button's lettering or a tile's letter, which a player reads as text.
        std::vector<Rect> words;
    };
    const Marks& marks() const { return mMarks; }
    void setMarks(Marks marks) { mMarks = std::move(marks); }

    double scale() const { return mScale; }
    const Frame& frame() const { return mFrame; }
    const std::shared_ptr<TexturePage>& page() const { return mPage; }

    /// A copy with `amount` (0 to 1) added to each colour channel, made at first use and kept.
    const Texture& brightened(double amount) const;

private:
    std::shared_ptr<TexturePage> mPage;
    double mScale;
    Frame mFrame;
    std::string mName;
    Marks mMarks;
    mutable Ref<Texture> mBrightened;
    mutable double mBrightenedBy = 0;
};

using TextureList = std::vector<Ref<Texture>>;

} // namespace engine
