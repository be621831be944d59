/*
 * Creates the header's controls once and places them whenever the layout runs. Title and gem
 * counter are optional, so the layout and both gem updates check for them first, while the back
 * button is there from the start and can be hidden. One formula puts the controls in line
 * vertically.
 */
#include "game/ui/screens/CmpHeader.h"

#include "Constants.h"
#include "engine/controls/Button.h"
#include "engine/data/Numbers.h"
#include "engine/display/Image.h"
#include "game/ui/Pictures.h"
#include "game/ui/screens/CmpBuyGemsButton.h"

namespace runevale {
namespace {

constexpr int BACK_BUTTON_SIZE = 36;

} // namespace

CmpHeader::CmpHeader(int headerHeight, bool showCurrency, std::string_view titleTextureName, Callback<> onBackCB)
    : mOnBackCB(std::move(onBackCB)) {
    addStrip();

    mBackButton = add<Button>("ButtonSmall");
    mBackButton->setName("back");
    mBackButton->setSize(BACK_BUTTON_SIZE, BACK_BUTTON_SIZE);
    mBackButton->setIcon(themePicture("small_button_icon_back"));
    mBackButton->SoundName = "menu_close";
    mBackButton->addEventListener(Event::TRIGGERED, {this, &CmpHeader::backClickedCB});

    if (!titleTextureName.empty())
        mTitle = addDecoration(*this, menuPicture(titleTextureName));
    if (showCurrency)
        mBuyGemsButton = add<CmpBuyGemsButton>();
    setSize(Constants::STAGE_WIDTH, headerHeight);
}

void CmpHeader::addStrip() {
    Texture* piece = themePicture("header");
    const Ref<Sprite> strip = add<Sprite>();
    strip->setOpaque(true);
    // The texture's width must not come to 0, or x would stand still and the loop would not end.
    for (int x = 0; x <= Constants::STAGE_WIDTH; x += toInt(piece->width()))
        addDecoration(*strip, piece)->setX(x);
}

void CmpHeader::draw() {
    mBackButton->setPosition(BUTTON_EDGE_GAP, rowY(mBackButton->height()));
    if (mTitle)
        mTitle->setPosition(centeredIn(ownWidth(), mTitle->width()), rowY(mTitle->height()));
    if (mBuyGemsButton) {
        // The counter sets its width in its own layout pass, so that has to run before the counter
        // can be aligned to the right edge.
        mBuyGemsButton->validate();
        mBuyGemsButton->setPosition(toInt(ownWidth() - mBuyGemsButton->width() - BUTTON_EDGE_GAP),
                                    rowY(mBuyGemsButton->height()));
    }
}

int CmpHeader::rowY(double height) const {
    // A 36-point button in a 44-point header gets (44 - 36) * 0.5 - 2 = 2.
    return toInt((ownHeight() - height) * 0.5 - BUTTON_VERTICAL_OFFSET);
}

void CmpHeader::updateCurrencyLabel() {
    if (mBuyGemsButton)
        mBuyGemsButton->updateCurrencyLabel();
}

void CmpHeader::updateGems(int gemsDelta) {
    if (mBuyGemsButton)
        mBuyGemsButton->updateGems(gemsDelta);
}

void CmpHeader::hideBackButton() {
    mBackButton->setVisible(false);
}

void CmpHeader::backClickedCB() {
    // The member is emptied before the call runs, so a second press cannot run the callback again,
    // and the call does not depend on this member if it leads to the header's end.
    std::exchange(mOnBackCB, nullptr)();
}

} // namespace runevale
