#pragma once

#include "engine/display/Sprite.h"

#include <optional>

namespace engine {

/// A sprite with a size of its own and a life cycle: `initialize` builds it once, `draw` lays it out whenever it has
/// been invalidated, at the latest before the next frame shows.
///
///     void Panel::initialize() {
///         mTitle = add<Label>("Shop");
///         setSize(200, 80);
///     }
///     void Panel::draw() { mTitle->setX((ownWidth() - mTitle->width()) / 2); }
///
/// `setWidth` and `setHeight` resize without scaling. `width` and `height` include the scale, as for any display
/// object, so lay children out by `ownWidth` and `ownHeight`.
class Control : public Sprite {
public:
    /// Asks for a `draw`.
    void invalidate();
    /// Runs what is outstanding at once, also off the stage: `initialize` the first time, then `draw` if invalid.
    void validate();
    /// Validates every invalid control on the stage. Each frame does so by itself.
    static void validateAll();
    bool isInvalid() const { return mInvalid; }

    /// The size that was set, or else the one the control measures; without scale.
    double ownWidth() const { return mWidth ? *mWidth : measure().width; }
    double ownHeight() const { return mHeight ? *mHeight : measure().height; }
    bool hasExplicitWidth() const { return mWidth.has_value(); }
    void setWidth(double width) override;
    void setHeight(double height) override;

    bool isEnabled() const { return mEnabled; }
    virtual void setEnabled(bool enabled);

    Rect transformedBounds(const Matrix& matrix) const override;

protected:
    /// Runs once, inside the call that first puts the control on the stage or validates it.
    virtual void initialize() {}
    /// An override in a class derived from one of the kit's controls calls its base first.
    virtual void draw() {}
    /// The size while none is set: by default as far as the children reach.
    virtual Size measure() const;

    /// Listen to `Event::ADDED_TO_STAGE` instead.
    void onAddedToStage() final;

private:
    friend class ValidationQueue;

    void initializeOnce();
    void enqueue();

    std::optional<double> mWidth;
    std::optional<double> mHeight;
    bool mEnabled = true;
    bool mInitialized = false;
    bool mInvalid = true;
    bool mQueued = false;
    bool mBusy = false;
};

} // namespace engine
