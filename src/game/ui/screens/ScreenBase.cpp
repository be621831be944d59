/*
 * Assembles the common parts of a menu screen from flags that are read at initialisation, adding
 * them from back to front: background, band, header. A frame listener then keeps the background
 * moving, and gem changes are passed on to the header if there is one. Unless a derived screen
 * overrides it, going back means dispatching COMPLETE and leaving the rest to whoever listens.
 */
#include "game/ui/screens/ScreenBase.h"

#include "Constants.h"
#include "Globals.h"
#include "Utils.h"
#include "engine/assets/AssetManager.h"
#include "engine/data/Numbers.h"
#include "engine/display/TiledImage.h"
#include "game/ui/Pictures.h"
#include "game/ui/screens/CmpHeader.h"

namespace runevale {
namespace {

/// Points a second.
constexpr Point SCROLL_VELOCITY{20, 15};

double backgroundScale() {
    return Constants::CONTENT_IS_UPSCALED ? 2 : 1;
}

} // namespace

void ScreenBase::initialize() {
    if (ShowScrollingBg)
        addBackground();
    if (ShowScrollingBg && ShowGradientOverlay)
        addGradient();
    if (ShowHeader) {
        const Callback<> back{this, &ScreenBase::onBackButton};
        mHeader = add<CmpHeader>(HEADER_HEIGHT, ShowCurrency, TitleTextureName, back);
        setBackKeyHandler(back);
    }
}

void ScreenBase::addBackground() {
    const int top = ShowHeader ? HEADER_HEIGHT : 0;
    const double scale = backgroundScale();
    // The size is divided by the scale because setScale multiplies it again. On a stage 300 points
    // high with a header, scale 2 gives (300 - 44) / 2 = 128, which covers 256 on the screen.
    mBackground = add<TiledImage>(Globals::AssetManagerInstance->getTexture(backgroundTileName()),
                                  Constants::STAGE_WIDTH / scale, (Constants::STAGE_HEIGHT - top) / scale);
    mBackground->setScale(scale);
    mBackground->setY(top);
    mBackground->setTouchable(false);
    addEventListener(FrameEvent::ENTER_FRAME, {this, &ScreenBase::scrollBackgroundCB});
}

void ScreenBase::addGradient() {
    mGradient = addDecoration(*this, menuPicture("gradient_blue"));
    mGradient->setSmoothing(Smoothing::None);
    mGradient->setWidth(Constants::STAGE_WIDTH);
    mGradient->setY(MIDDLE_GRADIENT_START_Y);
}

void ScreenBase::scrollBackgroundCB(FrameEvent& event) {
    const Point offset = mBackground->tileOffset();
    // The offset counts in unscaled points. At scale 2 a second adds 10 to x, which shows as the
    // intended 20.
    const double seconds = event.passedTime / backgroundScale();
    mBackground->setTileOffset({offset.x + seconds * SCROLL_VELOCITY.x, offset.y + seconds * SCROLL_VELOCITY.y});
}

int ScreenBase::gradientChildIndex() const {
    return mGradient ? getChildIndex(mGradient) : -1;
}

int ScreenBase::gradientVerticalCenter() const {
    // Needs the band to exist; gradientChildIndex() tells whether it does. A band 80 points high
    // gives 100 + 40 = 140.
    return toInt(MIDDLE_GRADIENT_START_Y + mGradient->height() * 0.5);
}

void ScreenBase::updateCurrencyLabel() {
    if (mHeader)
        mHeader->updateCurrencyLabel();
}

void ScreenBase::updateGems(int gemsDelta) {
    if (mHeader)
        mHeader->updateGems(gemsDelta);
}

void ScreenBase::onBackButton() {
    dispatchEventWith(Event::COMPLETE);
}

void ScreenBase::releaseResources() {
    // typeid on the dereferenced pointer yields the derived screen's type, not ScreenBase.
    Utils::logInfo("CLEANUP ===> Calling dispose for screen of type " + Utils::typeName(typeid(*this)));
    Screen::releaseResources();
}

} // namespace runevale
