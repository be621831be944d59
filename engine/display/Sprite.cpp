/*
 * Keeps an ordered list of children and passes drawing, hit tests, bounds and stage presence down
 * to them. A child's place is recorded twice, in the parent's list and in its own parent pointer,
 * and adding or removing updates both before stage presence is brought in line. List order is
 * depth: painting runs forwards and hit testing backwards. The clip rectangle is in the sprite's
 * own space and limits all three walks.
 */
#include "engine/display/Sprite.h"

#include "engine/data/Error.h"
#include "engine/display/Painter.h"

#include <algorithm>
#include <fmt/format.h>

namespace engine {

Sprite::~Sprite() {
    // A child that is referenced elsewhere outlives the sprite and must not keep pointing to it.
    for (const Ref<DisplayObject>& child : mChildren) {
        child->mParent = nullptr;
    }
}

void Sprite::addChildAt(DisplayObject* child, int index) {
    if (!child || isWithin(child)) {
        throw Error("A sprite cannot hold nothing, itself or one of its parents");
    }
    if (child->mParent == this) {
        setChildIndex(child, index);
        return;
    }
    // Repeats until the child has no parent, so that it never stands in two lists.
    while (child->mParent) {
        child->removeFromParent();
    }
    mChildren.emplace(mChildren.begin() + std::clamp(index, 0, numChildren()), child);
    child->mParent = this;
    // Comes after the parent is set, because presence is worked out from the parent.
    child->syncStagePresence();
}

void Sprite::removeChild(DisplayObject* child, bool dispose) {
    if (!child || child->mParent != this) {
        return;
    }
    // Disposing comes first so that the child's own clean-up still finds its place in the tree.
    if (dispose && !child->isDisposed()) {
        child->dispose();
        return;
    }
    mChildren.erase(mChildren.begin() + getChildIndex(child));
    child->mParent = nullptr;
    child->syncStagePresence();
}

void Sprite::removeChildren(bool dispose) {
    // Walks a copy, since removeChild erases from the list itself.
    for (const Ref<DisplayObject>& child : std::vector(mChildren)) {
        removeChild(child, dispose);
    }
}

DisplayObject* Sprite::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) {
        throw Error(fmt::format("There is no child {} among {}", index, numChildren()));
    }
    return mChildren[static_cast<std::size_t>(index)];
}

int Sprite::getChildIndex(const DisplayObject* child) const {
    const auto found = std::find(mChildren.begin(), mChildren.end(), child);
    return found == mChildren.end() ? -1 : static_cast<int>(found - mChildren.begin());
}

void Sprite::setChildIndex(DisplayObject* child, int index) {
    const int oldIndex = getChildIndex(child);
    if (oldIndex < 0) {
        return;
    }
    const auto from = mChildren.begin() + oldIndex;
    const auto to = mChildren.begin() + std::clamp(index, 0, numChildren() - 1);
    // Only the children between the two places shift. In A B C D, moving A to 2 gives B C A D, and
    // moving D to 1 gives A D B C.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
}

Rect Sprite::transformedBounds(const Matrix& matrix) const {
    std::optional<Rect> all;
    for (const Ref<DisplayObject>& child : mChildren) {
        const Rect bounds = child->transformedBounds(matrix * child->localMatrix());
        all = all ? all->united(bounds) : bounds;
    }
    // Without children the bounds are an empty rectangle at the sprite's transformed origin.
    const Rect bounds = all.value_or(matrix.apply(Rect{}));
    return mClip ? bounds.intersected(matrix.apply(*mClip)) : bounds;
}

DisplayObject* Sprite::hitTest(Point local) {
    if (mClip && !mClip->contains(local)) {
        return nullptr;
    }
    // The last child is drawn on top, so it is asked first.
    for (auto next = mChildren.rbegin(); next != mChildren.rend(); ++next) {
        DisplayObject& child = **next;
        if (!child.mVisible || !child.mTouchable) {
            continue;
        }
        const Matrix matrix = child.localMatrix();
        // A child scaled to nothing has no inverse matrix and cannot be hit.
        if (DisplayObject* hit = matrix.isInvertible() ? child.hitTest(matrix.inverted().apply(local)) : nullptr) {
            return hit;
        }
    }
    return nullptr;
}

void Sprite::paint(Painter& painter, const Matrix& matrix, double alpha) {
    const Painter::State outer = painter.state();
    if (mClip) {
        // Intersecting with the outer clip means a nested clip can only narrow it.
        painter.setState({outer.clip.intersected(matrix.apply(*mClip)), outer.opaque});
    }
    for (const Ref<DisplayObject>& child : mChildren) {
        if (child->mVisible && child->mAlpha > 0) {
            painter.paint(*child, matrix * child->localMatrix(), alpha * child->mAlpha);
        }
    }
    if (mClip) {
        painter.setState(outer);
    }
}

void Sprite::releaseResources() {
    removeFromParent();
    removeChildren(true);
    DisplayObject::releaseResources();
}

void Sprite::syncStagePresence() {
    if (isOnStage() == (parent() && parent()->isOnStage())) {
        return;
    }
    // The sprite changes before its children, since they compare themselves with its new presence.
    DisplayObject::syncStagePresence();
    for (const Ref<DisplayObject>& child : std::vector(mChildren)) {
        child->syncStagePresence();
    }
}

} // namespace engine
