#pragma once

#include "Common.h"
#include "engine/core/Object.h"

namespace runevale {

/// The picture that shows from the first frame until the menu is ready. It is read outside of any load, because it
/// comes before the asset manager.
class StartupPicture : public Object {
public:
    /// Covers the stage with the picture.
    StartupPicture();

    /// The file for this device.
    static std::string path();

    /// Uncovers the stage, leaving a copy of the picture just above the backdrop of the loading screen. Acts once.
    void moveOntoLoadingLayer();

protected:
    void onDispose() override;

private:
    Ref<Image> createCentredImage() const;

    Ref<Texture> mTexture;
    Ref<Image> mImageOnLoadingLayer;
};

} // namespace runevale
