/*
 * Places the nodes of the display tree in space and carries events and stage presence through it.
 * Position, pivot, scale and rotation form a local matrix, and matrixTo multiplies these up the
 * parent chain to convert between spaces. Stage presence is a stored flag that follows the
 * parent's and is announced when it changes.
 */
#include "engine/display/DisplayObject.h"

#include "engine/display/Stage.h"

#include <algorithm>
#include <cmath>

namespace engine {

void DisplayObject::centerPivot() {
    const Point center = localBounds().center();
    // The position stays as it is, so the object moves until its centre lies there.
    setPivot(center.x, center.y);
}

void DisplayObject::setAlpha(double alpha) {
    mAlpha = std::clamp(alpha, 0.0, 1.0);
}

void DisplayObject::setWidth(double width) {
    const double ownWidth = localBounds().width;
    // Measured without the current scale, so repeated calls do not compound: an own width of 50
    // set to 100 gives scale 2. An empty object has nothing to stretch and gets scale 1.
    mScaleX = ownWidth != 0 ? width / ownWidth : 1;
}

void DisplayObject::setHeight(double height) {
    const double ownHeight = localBounds().height;
    mScaleY = ownHeight != 0 ? height / ownHeight : 1;
}

Matrix DisplayObject::localMatrix() const {
    Matrix matrix{mScaleX, 0, 0, mScaleY};
    if (mRotation != 0) {
        const double cosine = std::cos(mRotation);
        const double sine = std::sin(mRotation);
        matrix = {cosine * mScaleX, sine * mScaleX, -sine * mScaleY, cosine * mScaleY};
    }
    // Chosen so that the pivot lands on the position: with x 100, scale 2 and pivot 10, tx is 80,
    // and 2 * 10 + 80 is 100 again.
    matrix.tx = mX - matrix.a * mPivotX - matrix.c * mPivotY;
    matrix.ty = mY - matrix.b * mPivotX - matrix.d * mPivotY;
    return matrix;
}

Matrix DisplayObject::matrixTo(const DisplayObject* space) const {
    Matrix matrix;
    const DisplayObject* object = this;
    for (; object && object != space; object = object->mParent) {
        matrix = object->localMatrix() * matrix;
    }
    // If the climb did not meet the space, both matrices lead to the top of the tree, and the
    // inverse leads back down. This needs both objects to be in the same tree.
    return object == space ? matrix : space->matrixTo(nullptr).inverted() * matrix;
}

bool DisplayObject::isShowing() const {
    return mOnStage && mVisible && (!mParent || mParent->isShowing());
}

bool DisplayObject::isWithin(const DisplayObject* ancestor) const {
    return this == ancestor || (mParent && mParent->isWithin(ancestor));
}

void DisplayObject::removeFromParent(bool dispose) {
    if (mParent) {
        mParent->removeChild(this);
    }
    if (dispose) {
        this->dispose();
    }
}

void DisplayObject::dispatchEvent(Event& event) {
    if (!event.bubbles) {
        EventDispatcher::dispatchEvent(event);
        return;
    }
    // The way up is fixed first, because a listener may take the target off its parent.
    std::vector<DisplayObject*> path;
    for (DisplayObject* object = this; object; object = object->mParent) {
        path.push_back(object);
    }
    event.target = this;
    for (auto object = path.begin(); object != path.end() && !event.isStopped(); ++object) {
        (*object)->notifyListeners(event);
    }
}

DisplayObject* DisplayObject::hitTest(Point local) {
    return localBounds().contains(local) ? this : nullptr;
}

void DisplayObject::releaseResources() {
    removeFromParent();
    EventDispatcher::releaseResources();
}

void DisplayObject::onListenerAdded(std::string_view type) {
    if (type == FrameEvent::ENTER_FRAME.name) {
        stage().addFrameListener(*this);
    }
}

void DisplayObject::syncStagePresence() {
    const bool onStage = mParent && mParent->mOnStage;
    // Without a change, neither the hook nor the event may run a second time.
    if (onStage == mOnStage) {
        return;
    }
    // Stored before the hook and the event, so that both see the new state through isOnStage.
    mOnStage = onStage;
    onStage ? onAddedToStage() : onRemovedFromStage();
    dispatchEventWith(onStage ? Event::ADDED_TO_STAGE : Event::REMOVED_FROM_STAGE);
}

} // namespace engine
