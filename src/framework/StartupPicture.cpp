/*
 * Loads one texture straight away and shows it centred, first as the stage's cover and later as a
 * child of the loading layer. Both images draw from that texture and get their place from the same
 * centring code, so the picture doesn't shift at the handover.
 */
#include "framework/StartupPicture.h"

#include "Constants.h"
#include "Globals.h"
#include "Utils.h"
#include "engine/assets/AssetManager.h"
#include "engine/data/Numbers.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "framework/GameRoot.h"

namespace runevale {
namespace {

constexpr int INDEX_ABOVE_BACKDROP = 1;

} // namespace

StartupPicture::StartupPicture() {
    mTexture = AssetManager::loadTextureNow(path(), stage().contentScale());
    stage().setCover(createCentredImage());
}

std::string StartupPicture::path() {
    return Utils::getFilePath("assets/img/loading/startup.png");
}

Ref<Image> StartupPicture::createCentredImage() const {
    Ref<Image> image = make<Image>(mTexture);
    image->setPosition(toInt((Constants::STAGE_WIDTH - image->width()) / 2),
                       toInt((Constants::STAGE_HEIGHT - image->height()) / 2));
    return image;
}

void StartupPicture::moveOntoLoadingLayer() {
    // A non-null image means the handover has been made, so a second call can't add another.
    if (mImageOnLoadingLayer)
        return;
    mImageOnLoadingLayer = createCentredImage();
    Sprite& layer = *Globals::Game->getRenderLayer(RenderLayer::LOADING);
    layer.setVisible(true);
    layer.addChildAt(mImageOnLoadingLayer, INDEX_ABOVE_BACKDROP);
    // The cover goes last, once the layer is visible and holds its own image.
    stage().setCover(nullptr);
}

void StartupPicture::onDispose() {
    mImageOnLoadingLayer.disposeAndReset();
}

} // namespace runevale
