#pragma once

#include "engine/display/DisplayObject.h"

#include <optional>

namespace engine {

/// A display object that holds others, the first at the back. Neighbours that share an atlas are drawn in one call, so
/// a sprite of images is also the engine's image batch.
class Sprite : public DisplayObject {
public:
    ~Sprite() override;

    /// Puts `child` on top, taking it from wherever it was.
    void addChild(DisplayObject* child) { addChildAt(child, numChildren()); }
    /// An index past the end means the top.
    void addChildAt(DisplayObject* child, int index);

    /// Makes a child and puts it on top: `mIcon = add<Image>(texture);`
    template <class T, class... Args>
    Ref<T> add(Args&&... args) {
        Ref<T> child = make<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }

    /// Does nothing for null or for another sprite's child.
    void removeChild(DisplayObject* child, bool dispose = false);
    void removeChildren(bool dispose = false);

    int numChildren() const { return static_cast<int>(mChildren.size()); }
    DisplayObject* getChildAt(int index) const;
    /// -1 when it is not a child.
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(DisplayObject* child, int index);
    /// Copy the list before a walk that adds or removes children.
    const std::vector<Ref<DisplayObject>>& children() const { return mChildren; }
    /// True for the sprite itself and for anything below it.
    bool contains(const DisplayObject* object) const { return object && object->isWithin(this); }

    /// Limits drawing, touches and bounds to a rectangle of the sprite's own space.
    void setClipRect(std::optional<Rect> clip) { mClip = clip; }
    const std::optional<Rect>& clipRect() const { return mClip; }

    Rect transformedBounds(const Matrix& matrix) const override;
    DisplayObject* hitTest(Point local) override;
    void paint(Painter& painter, const Matrix& matrix, double alpha) override;

protected:
    /// Disposes the children.
    void releaseResources() override;

private:
    void syncStagePresence() override;

    std::vector<Ref<DisplayObject>> mChildren;
    std::optional<Rect> mClip;
};

} // namespace engine
