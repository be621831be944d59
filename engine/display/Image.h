#pragma once

#include "engine/display/Quad.h"
#include "engine/display/Texture.h"

namespace engine {

/// How a picture is sampled. The window can have any size, so both filter: `None` keeps the picture crisp by placing it
/// on whole pixels, `Bilinear` lets it glide between them.
enum class Smoothing { None, Bilinear };

/// A rectangle that shows a texture.
class Image : public Quad {
public:
    explicit Image(Texture* texture);

    Texture* texture() const { return mTexture; }
    /// The new picture is stretched to the present size until `readjustSize` is called.
    void setTexture(Texture* texture);
    void readjustSize();

    Smoothing smoothing() const { return mSmoothing; }
    void setSmoothing(Smoothing smoothing) { mSmoothing = smoothing; }

    /// Adds `amount` (0 to 1) to each colour channel; 0 switches the flash off.
    void setBrightness(double amount) { mBrightness = amount; }
    double brightness() const { return mBrightness; }

    void paint(Painter& painter, const Matrix& matrix, double alpha) override;

private:
    Ref<Texture> mTexture;
    Smoothing mSmoothing = Smoothing::Bilinear;
    double mBrightness = 0;
};

} // namespace engine
