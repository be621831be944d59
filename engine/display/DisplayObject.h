#pragma once

#include "engine/core/EventDispatcher.h"
#include "engine/core/Geometry.h"

#include <cstdint>

namespace engine {

class Painter;
class Sprite;
class Stage;

/// Sent once a frame to each listening display object that is on the stage.
class FrameEvent : public Event {
public:
    static constexpr EventType<FrameEvent> ENTER_FRAME{"enterFrame"};

    explicit FrameEvent(double passedTime) : Event(ENTER_FRAME.name), passedTime(passedTime) {}

    /// Seconds since the last frame.
    double passedTime;
};

/// What an object is to a player reading the screen, where its class does not tell: see `Sight`.
enum class SightRole : std::uint8_t {
    Plain,
    /// A window over the screen, as a popup, a banner or a callout: its frame, the panel beneath all else in it, hides
    /// what lies under it. One that always shows over a full-stage darkness, as a dialog, needs none: the darkness
    /// hides all beneath it already.
    Window,
    /// The soft shadow beneath a text, part of the text and hiding nothing.
    TextPlate,
};

/// A node of the display tree. Positions and sizes are in points; disposing one also takes it off its parent.
class DisplayObject : public EventDispatcher {
public:
    double x() const { return mX; }
    double y() const { return mY; }
    void setX(double x) { mX = x; }
    void setY(double y) { mY = y; }
    void setPosition(double x, double y) { mX = x, mY = y; }
    void moveBy(double dx, double dy) { mX += dx, mY += dy; }

    /// The point of the object's own space that lies at its position, and around which it scales and turns.
    double pivotX() const { return mPivotX; }
    double pivotY() const { return mPivotY; }
    void setPivotX(double x) { mPivotX = x; }
    void setPivotY(double y) { mPivotY = y; }
    void setPivot(double x, double y) { mPivotX = x, mPivotY = y; }
    void centerPivot();

    double scaleX() const { return mScaleX; }
    double scaleY() const { return mScaleY; }
    void setScaleX(double scale) { mScaleX = scale; }
    void setScaleY(double scale) { mScaleY = scale; }
    void setScale(double scale) { mScaleX = mScaleY = scale; }

    /// Radians, clockwise.
    double rotation() const { return mRotation; }
    void setRotation(double radians) { mRotation = radians; }

    /// Multiplies down the tree. An object of alpha 0 still takes touches.
    double alpha() const { return mAlpha; }
    void setAlpha(double alpha);

    /// A hidden object, with all below it, is not drawn and takes no touches. It still counts for bounds.
    bool visible() const { return mVisible; }
    void setVisible(bool visible) { mVisible = visible; }

    /// An untouchable object, with all below it, lets touches through.
    bool touchable() const { return mTouchable; }
    void setTouchable(bool touchable) { mTouchable = touchable; }

    /// Draws this object and all below it without blending, which is faster for what has no see-through pixel.
    void setOpaque(bool opaque) { mOpaque = opaque; }
    bool opaque() const { return mOpaque; }

    SightRole sightRole() const { return mSightRole; }
    void setSightRole(SightRole role) { mSightRole = role; }

    /// A name to find the object by.
    const std::string& name() const { return mName; }
    void setName(std::string name) { mName = std::move(name); }

    /// The size in the parent's space, so with scale. Setting it sets the scale, unless a class resizes in its own way.
    virtual double width() const { return bounds().width; }
    virtual double height() const { return bounds().height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(double width, double height) { setWidth(width), setHeight(height); }

    /// The upright rectangle around the object: in its parent's space, its own, and another object's (null: the
    /// stage's).
    Rect bounds() const { return transformedBounds(localMatrix()); }
    Rect localBounds() const { return transformedBounds({}); }
    Rect boundsIn(const DisplayObject* space) const { return transformedBounds(matrixTo(space)); }

    Point localToGlobal(Point local) const { return matrixTo(nullptr).apply(local); }
    Point globalToLocal(Point global) const { return matrixTo(nullptr).inverted().apply(global); }
    /// From the object's own space to its parent's.
    virtual Matrix localMatrix() const;
    /// From the object's own space to another object's (null: that of the tree's top).
    Matrix matrixTo(const DisplayObject* space) const;

    Sprite* parent() const { return mParent; }
    bool isOnStage() const { return mOnStage; }
    /// True when this object and all above it are visible and on the stage.
    bool isShowing() const;
    /// True for `ancestor` itself and for anything below it.
    bool isWithin(const DisplayObject* ancestor) const;
    void removeFromParent(bool dispose = false);

    void dispatchEvent(Event& event) override;

    /// What a class overrides to report a size of its own: its own rectangle put through `matrix`.
    virtual Rect transformedBounds(const Matrix& matrix) const = 0;
    /// The topmost object that takes a touch at a point of this object's space. The caller has checked that this
    /// object is visible and touchable.
    virtual DisplayObject* hitTest(Point local);
    /// Draws the object; `matrix` leads from its space to pixels and `alpha` includes its own.
    virtual void paint(Painter& painter, const Matrix& matrix, double alpha) = 0;

protected:
    /// Run before the listeners of the matching events, parents before children.
    virtual void onAddedToStage() {}
    virtual void onRemovedFromStage() {}

    void releaseResources() override;
    void onListenerAdded(std::string_view type) override;

private:
    friend class Sprite;
    friend class Stage;

    /// Brings `isOnStage` in line with the parent, here and below, and sends the events.
    virtual void syncStagePresence();

    double mX = 0, mY = 0, mPivotX = 0, mPivotY = 0, mScaleX = 1, mScaleY = 1, mRotation = 0, mAlpha = 1;
    Sprite* mParent = nullptr;
    bool mVisible = true, mTouchable = true, mOpaque = false, mOnStage = false;
    SightRole mSightRole = SightRole::Plain;
    std::string mName;
};

} // namespace engine
