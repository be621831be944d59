/*
 * Feeds touches to a press tracker and derives both the picture and the drawing effects from the
 * resulting state. The picture is swapped when the state changes, while the glow, shrinking and
 * fading are worked out at each paint.
 */
#include "engine/controls/PictureButton.h"

#include "engine/controls/Glow.h"
#include "engine/display/InputEvents.h"

namespace engine {
namespace {

constexpr double DEFAULT_SCALE_WHEN_DOWN = 0.96;
constexpr double DISABLED_ALPHA = 0.5;

} // namespace

PictureButton::PictureButton(Texture* up, Texture* down)
    : mUp(up), mDown(down), mPicture(add<Image>(up)), mScaleWhenDown(down ? 1 : DEFAULT_SCALE_WHEN_DOWN) {
    addEventListener(TouchEvent::TOUCH, {this, &PictureButton::touchCB});
    addEventListener(Event::REMOVED_FROM_STAGE, {this, &PictureButton::cancelPress});
}

void PictureButton::setUpTexture(Texture* up) {
    mUp = up;
    showState();
}

void PictureButton::setEnabled(bool enabled) {
    if (mEnabled != enabled) {
        mEnabled = enabled;
        // Dropping the press here means that a finger still down when the button is enabled again
        // cannot complete the old tap.
        cancelPress();
    }
}

Rect PictureButton::transformedBounds(const Matrix& matrix) const {
    return matrix.apply(area());
}

DisplayObject* PictureButton::hitTest(Point local) {
    return area().contains(local) ? this : nullptr;
}

void PictureButton::paint(Painter& painter, const Matrix& matrix, double alpha) {
    if (mGlowColor && state() == ButtonState::Hover) {
        paintGlow(painter, *mPicture, matrix, alpha, *mGlowColor);
    }
    // Shrinking only the drawing keeps the button's bounds, so a finger near the edge stays on it.
    const double scale = state() == ButtonState::Down ? mScaleWhenDown : 1;
    const Point middle = area().center();
    // The offset keeps the middle fixed: at scale 0.96 a middle of 50 maps to 48 + 2 = 50.
    const Matrix shrink{.a = scale, .d = scale, .tx = middle.x * (1 - scale), .ty = middle.y * (1 - scale)};
    Sprite::paint(painter, matrix * shrink, mEnabled ? alpha : alpha * DISABLED_ALPHA);
}

void PictureButton::touchCB(TouchEvent& event) {
    if (!mEnabled) {
        return;
    }
    const bool tapped = mPress.follow(event, *this);
    // The picture is brought up to date before the listeners of the tap run.
    showState();
    if (tapped) {
        dispatchEventWith(Event::TRIGGERED, true);
    }
}

void PictureButton::cancelPress() {
    mPress.reset();
    showState();
}

void PictureButton::showState() {
    Texture* picture = state() == ButtonState::Down && mDown ? mDown : mUp;
    if (picture != mPicture->texture()) {
        mPicture->setTexture(picture);
        // The down picture may differ in size from the up picture, so the image must take the new
        // texture's size.
        mPicture->readjustSize();
    }
}

// Measured from the up picture even while the down one shows, so pressing never changes the touch
// area. This needs an up texture at all times.
Rect PictureButton::area() const {
    return {0, 0, mUp->width(), mUp->height()};
}

} // namespace engine
