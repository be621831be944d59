/*
 * Walks the display tree once, in painting order, and turns it into two flat lists: what shows,
 * and the areas that hide what was painted before them. The constructor does all of this through
 * `walk`, which passes clip, page and button state down the tree and hands objects to `see` and
 * `cover`, numbered from one counter shared by both lists. `hides` and `texts` then only compare
 * those numbers and boxes, so their answers describe the tree as it stood at construction. The
 * lists hold bare pointers, so the objects must outlive any use of them.
 */
#include "engine/controls/Sight.h"

#include "engine/controls/Button.h"
#include "engine/controls/ScrollContainer.h"
#include "engine/data/Text.h"
#include "engine/display/Image.h"
#include "engine/display/NineSliceImage.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextSprite.h"
#include "engine/display/Texture.h"

#include <algorithm>

namespace engine {
namespace {

/// The frame of a window over the screen: the nine-slice picture beneath everything else in it, or beneath
/// everything else in the part of it that lies lowest. A button's skin is never one.
bool isFrame(const DisplayObject& object) {
    // Being the front child at each step up means that nothing in the window is painted before the
    // picture. Invisible siblings count too: a hidden first child keeps a later panel from being
    // the frame.
    for (const DisplayObject* below = &object; const Sprite* parent = below->parent(); below = parent) {
        if (parent->children().front().get() != below || dynamic_cast<const Button*>(parent))
            return false;
        if (parent->sightRole() == SightRole::Window)
            return true;
    }
    return false;
}

} // namespace

/// What the objects above the one in hand pass down to it.
struct Sight::Walk {
    // Already in stage coordinates, so clips from different depths can be intersected directly.
    std::optional<Rect> clip;
    std::optional<Rect> page;
    bool inButton = false;
};

Sight::Sight(const DisplayObject& root, const Rect& stageArea, const DisplayObject* except)
    : mStageArea(stageArea), mExcept(except) {
    // Alpha starts at 1 with no clip, so fading and clips above `root` are not counted.
    walk(root, root.matrixTo(nullptr), 1, {});
}

bool Sight::hides(const Rect& area, int after, int until, const DisplayObject* from, bool byPanels) const {
    return std::ranges::any_of(mCovers, [&](const Cover& cover) {
        const bool isPanel = cover.kind == Cover::Kind::Panel;
        // The lower end is strict, so an object never hides itself: with `after` 5 and `until` 8,
        // covers 6, 7 and 8 count. Each cover is tested alone; two that hide the area only
        // together do not count.
        return after < cover.order && cover.order <= until && within(area, cover.area) &&
               !(isPanel && (!byPanels || cover.object == from));
    });
}

std::vector<Rect> Sight::texts() const {
    std::vector<Rect> found;
    for (const Seen& each : mSeen) {
        const bool isText = each.kind == Seen::Kind::Text || each.kind == Seen::Kind::Words;
        if (isText && !hides(each.box, each.order))
            found.push_back(each.box);
    }
    return found;
}

void Sight::walk(const DisplayObject& object, const Matrix& toStage, double alpha, const Walk& around) {
    // Alpha multiplies on the way down: 0.2 inside 0.2 gives 0.04, which is below `SEEN_ALPHA`,
    // and the whole branch is dropped.
    alpha *= object.alpha();
    if (&object == mExcept || !object.visible() || alpha < SEEN_ALPHA)
        return;
    // Taken before the children are walked, so a parent's number is lower than those of all below
    // it. Everything recorded for one object shares its number.
    const int order = mOrder++;
    using Kind = Seen::Kind;
    if (const auto* text = dynamic_cast<const TextSprite*>(&object)) {
        if (!trim(text->text()).empty() && !text->glyphBounds().isEmpty())
            see(Kind::Text, object, toStage.apply(text->glyphBounds()), toStage, around, order);
    } else if (dynamic_cast<const Button*>(&object)) {
        see(Kind::Button, object, object.transformedBounds(toStage), toStage, around, order);
    } else if (dynamic_cast<const NineSliceImage*>(&object) && !around.inButton &&
               object.sightRole() != SightRole::TextPlate) {
        const Rect area = object.transformedBounds(toStage);
        const bool frame = isFrame(object);
        see(Kind::Panel, object, area, toStage, around, order);
        // `see` adds nothing when the clips leave no area, and the last entry then belongs to
        // another object.
        if (!mSeen.empty() && mSeen.back().object == &object)
            mSeen.back().frame = frame;
        cover(frame ? Cover::Kind::Frame : Cover::Kind::Panel, object, area, alpha, around, order);
    }
    if (const auto* image = dynamic_cast<const Image*>(&object)) {
        see(Kind::Picture, object, object.transformedBounds(toStage), toStage, around, order);
        if (const Texture* texture = image->texture(); texture && !texture->marks().words.empty()) {
            // An image may be stretched away from its picture's own size.
            const Rect own = image->localBounds();
            // A texture 100 wide shown 200 wide gives a scale of 2, so words at x 10 and 30 wide
            // land 20 from the image's left edge and are 60 wide.
            const double scaleX = own.width / texture->width(), scaleY = own.height / texture->height();
            for (const Rect& words : texture->marks().words) {
                const Rect local{own.x + words.x * scaleX, own.y + words.y * scaleY, words.width * scaleX,
                                 words.height * scaleY};
                see(Kind::Words, object, toStage.apply(local), toStage, around, order);
            }
        }
    }
    // The quad must contain the stage, not the reverse. The stage's area is recorded, not the
    // quad's, which may be far larger.
    if (const auto* quad = dynamic_cast<const Quad*>(&object);
        quad && within(mStageArea, quad->transformedBounds(toStage)))
        cover(Cover::Kind::Stage, object, mStageArea, alpha, around, order);

    const auto* sprite = dynamic_cast<const Sprite*>(&object);
    if (!sprite)
        return;
    // A copy, so that what this sprite adds reaches its children but not its siblings.
    Walk below = around;
    if (sprite->clipRect()) {
        const Rect own = toStage.apply(*sprite->clipRect());
        below.clip = below.clip ? below.clip->intersected(own) : own;
    }
    if (dynamic_cast<const ScrollContainer*>(&object))
        below.page = object.transformedBounds(toStage);
    below.inButton = below.inButton || dynamic_cast<const Button*>(&object);
    // The copied list holds a handle to each child, so the walk does not depend on the sprite's
    // own list.
    for (const Ref<DisplayObject>& child : std::vector(sprite->children()))
        walk(*child, toStage * child->localMatrix(), alpha, below);
}

void Sight::cover(Cover::Kind kind, const DisplayObject& object, const Rect& area, double alpha, const Walk& around,
                  int order) {
    // A list scrolled past a panel, or a darkness clipped to a corner, hides only what shows of it.
    const Rect shown = around.clip ? area.intersected(*around.clip) : area;
    // This is the alpha multiplied down the tree: a solid panel in a sprite faded to 0.4 hides
    // nothing.
    if (alpha >= COVER_ALPHA && !shown.isEmpty())
        mCovers.push_back({kind, &object, shown, order});
}

void Sight::see(Seen::Kind kind, const DisplayObject& object, const Rect& box, const Matrix& toStage,
                const Walk& around, int order) {
    // Only the visible part is kept, so a text half scrolled away counts as hidden once its
    // remaining half is covered.
    const Rect shown = around.clip ? box.intersected(*around.clip) : box;
    if (!shown.isEmpty())
        mSeen.push_back({kind, &object, shown, toStage, around.clip, around.page, order});
}

} // namespace engine
