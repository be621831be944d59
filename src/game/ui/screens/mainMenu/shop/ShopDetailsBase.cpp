/*
 * Shows the chosen item's title and description beside a column that holds either the buy button
 * or the sold-out text. setItem marks the panel as out of date, and draw then takes everything
 * from the item. A press goes through a check against the current item, then to purchase, which
 * calls the tab's callback and has the panel drawn again. Subclasses can add buttons to the column
 * and ask for confirmation with confirmLevel.
 */
#include "game/ui/screens/mainMenu/shop/ShopDetailsBase.h"

#include "Localize.h"
#include "engine/controls/Button.h"
#include "engine/controls/Label.h"
#include "engine/data/Numbers.h"
#include "engine/display/NineSliceImage.h"
#include "game/ui/WindowParts.h"
#include "game/ui/dialogs/DialogConfirmPurchase.h"
#include "game/ui/screens/mainMenu/shop/ShopParts.h"

namespace runevale {
namespace {

// Left edge of the button column, measured back from the panel's right side.
constexpr double COLUMN_X =
    ShopDetailsBase::PANEL_WIDTH - ShopDetailsBase::BUTTON_SIDE_GAP - ShopDetailsBase::BUTTON_WIDTH;
constexpr double DESCRIPTION_WIDTH = COLUMN_X - 20;
constexpr double TITLE_GAP = 2;

} // namespace

// Without a token the sold-out label is left blank and nothing is looked up.
ShopDetailsBase::ShopDetailsBase(ItemCallback purchasedCB, std::string_view soldOutToken)
    : mPurchasedCB(std::move(purchasedCB)), mSoldOutText(soldOutToken.empty() ? "" : Localize(soldOutToken)) {}

// An item must be set before the first draw, which uses it unchecked.
void ShopDetailsBase::setItem(ShopItem* item) {
    mItem = item;
    invalidate();
}

void ShopDetailsBase::initialize() {
    setSize(PANEL_WIDTH, PANEL_HEIGHT);
    // Added first so that it lies behind the labels and buttons.
    addPanelBackground(*this, PANEL_WIDTH, PANEL_HEIGHT);

    mTitleLabel = addLabel(*this, {});
    mTitleLabel->setPosition(SIDE_GAP, VERTICAL_GAP);
    mDescriptionLabel = addLabel(*this, {}, "DescriptionLabel", DESCRIPTION_WIDTH);
    mDescriptionLabel->setName("shop_description");

    mSoldOutLabel = addLabel(*this, mSoldOutText, "DescriptionLabelCenterAligned", BUTTON_WIDTH);
    // The sold-out text is fixed at construction, so placing it once is enough.
    centerInColumn(*mSoldOutLabel, (PANEL_HEIGHT - mSoldOutLabel->height()) / 2);
    mPurchaseButton = addButton("ButtonBuy", "button_buy", {this, &ShopDetailsBase::onPurchaseClickedCB});
}

void ShopDetailsBase::draw() {
    mTitleLabel->setText(mItem->itemName());
    mDescriptionLabel->setText(mItem->description());
    // Follows the new title's lower edge, so this must come after the title's text is set.
    mDescriptionLabel->setPosition(SIDE_GAP, mTitleLabel->bounds().bottom() + TITLE_GAP);

    mSoldOutLabel->setVisible(mItem->isSoldOut());
    // The button and the sold-out text share a place, so exactly one of them is visible.
    mPurchaseButton->setVisible(!mItem->isSoldOut());
    mPurchaseButton->setEnabled(mItem->canBuy());
    mPurchaseButton->setLabel(Localize(mItem->isFreeGems() ? "button_watch_video" : "button_buy"));
    // Free gems are paid for with a video, so the press sounds like a plain click and not a
    // purchase.
    mPurchaseButton->SoundName = mItem->isFreeGems() ? "button_click" : "purchase";
    placeButton(*mPurchaseButton, ButtonPlace::Middle);
}

void ShopDetailsBase::onPurchaseClickedCB() {
    purchase();
}

Ref<Button> ShopDetailsBase::addButton(std::string_view styleName, std::string_view labelToken,
                                       const Callback<void(Event&)>& onPressed) {
    Ref<Button> button = add<Button>(styleName);
    button->setLabel(Localize(labelToken));
    button->addEventListener(Event::TRIGGERED, onPressed);
    // A second finger may have changed the item in this very frame, and the buttons must not act on the old one's
    // terms.
    button->addEventListener(Event::TRIGGERED,
                             {this,
                              [this, button = button.get()](Event& event) {
                                  // Runs a pending draw now, so visibility and enabling below
                                  // match the current item. Priority 1 puts this check ahead of
                                  // onPressed, which it can then stop.
                                  validate();
                                  if (!button->visible() || !button->isEnabled())
                                      event.stopImmediatePropagation();
                              }},
                             1);
    return button;
}

void ShopDetailsBase::placeButton(Button& button, ButtonPlace place) {
    button.setSize(BUTTON_WIDTH, place == ButtonPlace::Middle ? BUTTON_HEIGHT : CUSTOM_BUTTON_HEIGHT);
    // Taken after resizing, as it depends on the button's new height. With a panel of 100 and a
    // button of 40, the room is 60 and the middle place is at y 30.
    const double room = PANEL_HEIGHT - button.height();
    switch (place) {
    case ButtonPlace::Middle: centerInColumn(button, room / 2); break;
    case ButtonPlace::Top: centerInColumn(button, VERTICAL_GAP); break;
    case ButtonPlace::Bottom: centerInColumn(button, room - VERTICAL_GAP); break;
    }
}

void ShopDetailsBase::centerInColumn(DisplayObject& object, double y) {
    // Rounded to whole pixels. In a column 90 wide, an object of 60 starts 15 to the right of its
    // edge.
    object.setPosition(toInt(COLUMN_X + (BUTTON_WIDTH - object.width()) / 2), toInt(y));
}

bool ShopDetailsBase::purchase() {
    // Asked again here, so a caller that comes by way of a dialog is held to the item's present
    // state. False means that nothing was bought.
    if (!mItem->canBuy())
        return false;
    mPurchasedCB(*mItem);
    // The purchase may change the price or sell the item out.
    invalidate();
    return true;
}

void ShopDetailsBase::confirmLevel(std::string_view questionToken, int level, const Callback<>& onConfirmed) {
    // The callback is copied into the answer, because the dialog closes long after this method
    // returns. Declining does nothing.
    const DialogConfirmPurchase::CloseCallback answerCB{this, [onConfirmed](bool confirmed, int) {
                                                            if (confirmed)
                                                                onConfirmed();
                                                        }};
    showShopDialog(make<DialogConfirmPurchase>(answerCB, Localize(questionToken, {{"[level]", level}}), mItem->cost()));
}

} // namespace runevale
