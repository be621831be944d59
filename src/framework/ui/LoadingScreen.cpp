/*
 * Covers the stage while queued assets load, then hands over to the scene through black. Control
 * runs from load through onLoadProgress to fadeToBlack, fadeIntoScene and dispose, each fade
 * started when the step before it is over. Content is inserted beneath the overlay, so the
 * overlay's alpha alone can hide it.
 */
#include "framework/ui/LoadingScreen.h"

#include "Constants.h"
#include "Globals.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/runtime/Runtime.h"
#include "framework/GameRoot.h"
#include "framework/ui/ProgressBar.h"

namespace runevale {
namespace {

/// Lets the slow first frame of the new scene pass, so that the fade does not jump.
constexpr double SETTLE_SECONDS = 0.15;
constexpr double FADE_SECONDS = GameRoot::SCENE_TRANSITION_OVERLAY_FADE_DURATION_SECONDS;
constexpr double PICTURE_SHARE_OF_FREE_HEIGHT = 0.4;

Ref<Quad> createBlackout() {
    return make<Quad>(Constants::STAGE_WIDTH, Constants::STAGE_HEIGHT, BLACK);
}

} // namespace

LoadingScreen::LoadingScreen(Image* picture)
    : mLayer(Globals::Game->getRenderLayer(RenderLayer::LOADING)), mPicture(picture),
      mProgressBar(ProgressBar::createAtFootOfStage()), mOverlay(createBlackout()) {
    mLayer->setVisible(true);
    mOverlay->setAlpha(0);
    mLayer->addChild(mOverlay);

    addContent(createBlackout());
    // The picture bypasses addContent because removeContent disposes what is listed there, and
    // this one must be given back.
    if (mPicture) {
        // Centred across, but above the middle: with 500 of free height, 200 lies above the
        // picture and 300 below.
        mPicture->setPosition((Constants::STAGE_WIDTH - mPicture->width()) * 0.5,
                              (Constants::STAGE_HEIGHT - mPicture->height()) * PICTURE_SHARE_OF_FREE_HEIGHT);
        mPicture->setVisible(true);
        mLayer->addChildAt(mPicture, mLayer->getChildIndex(mOverlay));
    }
    addContent(mProgressBar);
}

void LoadingScreen::addContent(DisplayObject* content) {
    mContent.emplace_back(content);
    mLayer->addChildAt(content, mLayer->getChildIndex(mOverlay));
}

void LoadingScreen::load(Callback<> onLoaded, Cues cues) {
    mOnLoaded = std::move(onLoaded);
    mCues = std::move(cues);
    Globals::AssetManagerInstance->loadQueue({this, &LoadingScreen::onLoadProgress});
}

void LoadingScreen::onLoadProgress(double ratio) {
    mProgressBar->setRatio(ratio);
    if (ratio < 1)
        return;
    // The scene is built while the black content still covers it.
    mOnLoaded();
    juggler().delayCall({this, &LoadingScreen::fadeToBlack}, SETTLE_SECONDS);
}

void LoadingScreen::fadeToBlack() {
    runtime().collectGarbage();
    juggler().tween(mOverlay, FADE_SECONDS).alpha(1).onComplete({this, &LoadingScreen::fadeIntoScene});
    mCues.onFadeStarted();
}

void LoadingScreen::fadeIntoScene() {
    // The overlay is fully black at this moment, so the removal is not seen.
    removeContent();
    juggler().tween(mOverlay, FADE_SECONDS).alpha(0).onComplete({this, &LoadingScreen::dispose});
    mCues.onCovered();
}

void LoadingScreen::removeContent() {
    // The list is emptied before the disposal, so a repeated call finds nothing to dispose twice.
    for (const Ref<DisplayObject>& content : std::exchange(mContent, {}))
        content->dispose();
    if (const Ref<Image> picture = std::exchange(mPicture, nullptr)) {
        picture->removeFromParent();
        picture->setVisible(false);
    }
}

void LoadingScreen::onDispose() {
    // Needed when the screen is disposed before the fade has removed the content; after a full
    // fade nothing is left to remove.
    removeContent();
    mOverlay->dispose();
    mLayer->setVisible(false);
}

} // namespace runevale
