#pragma once

#include "engine/controls/PressTracker.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

#include <optional>

namespace engine {

class TouchEvent;

/// A plain picture that can be tapped, with no style, sound or life cycle. A tap sends a bubbling `Event::TRIGGERED`.
///
/// Its size and the area that takes touches are the picture's, whatever children are added.
class PictureButton : public Sprite {
public:
    /// Without a `down` picture the button shrinks a little while it is pressed.
    explicit PictureButton(Texture* up, Texture* down = nullptr);

    Texture* upTexture() const { return mUp; }
    /// The button takes the new picture's size.
    void setUpTexture(Texture* up);
    /// The child that shows the picture; the bottom one at first.
    Image& picture() const { return *mPicture; }

    /// The scale of the button and its children while it is pressed; 1 for none.
    void setScaleWhenDown(double scale) { mScaleWhenDown = scale; }
    /// The halo while the mouse is over the button; none at first.
    void setGlowColor(std::optional<Color> color) { mGlowColor = color; }

    ButtonState state() const { return mEnabled ? mPress.state() : ButtonState::Disabled; }
    bool isEnabled() const { return mEnabled; }
    /// A disabled button is drawn faint.
    void setEnabled(bool enabled);

    Rect transformedBounds(const Matrix& matrix) const override;
    DisplayObject* hitTest(Point local) override;
    void paint(Painter& painter, const Matrix& matrix, double alpha) override;

private:
    void touchCB(TouchEvent& event);
    void cancelPress();
    void showState();
    Rect area() const;

    Ref<Texture> mUp;
    Ref<Texture> mDown;
    Ref<Image> mPicture;
    PressTracker mPress;
    double mScaleWhenDown;
    std::optional<Color> mGlowColor;
    bool mEnabled = true;
};

} // namespace engine
