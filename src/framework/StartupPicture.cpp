#include "framework/StartupPicture.h"

#include "Constants.h"
#include "Globals.h"
#include "Utils.h"
#include "engine/data/Files.h"
#include "engine/data/Numbers.h"
#include "engine/data/Png.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "framework/GameRoot.h"

namespace runevale {
namespace {

constexpr int INDEX_ABOVE_BACKDROP = 1;

} // namespace

StartupPicture::StartupPicture() {
    const std::string path = Utils::getFilePath("assets/img/loading/startup.png");
    mTexture = Texture::fromBitmap(decodePng(readFile(runtime().resourcePath(path)), path), stage().contentScale());
    stage().setCover(createCentredImage());
}

Ref<Image> StartupPicture::createCentredImage() const {
    Ref<Image> image = make<Image>(mTexture);
    image->setPosition(toInt((Constants::STAGE_WIDTH - image->width()) / 2),
                       toInt((Constants::STAGE_HEIGHT - image->height()) / 2));
    return image;
}

void StartupPicture::moveOntoLoadingLayer() {
    if (mImageOnLoadingLayer)
        return;
    mImageOnLoadingLayer = createCentredImage();
    Sprite& layer = *Globals::Game->getRenderLayer(RenderLayer::LOADING);
    layer.setVisible(true);
    layer.addChildAt(mImageOnLoadingLayer, INDEX_ABOVE_BACKDROP);
    stage().setCover(nullptr);
}

void StartupPicture::onDispose() {
    mImageOnLoadingLayer.disposeAndReset();
}

} // namespace runevale
