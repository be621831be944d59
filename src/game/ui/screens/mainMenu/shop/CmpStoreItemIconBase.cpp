/*
 * Builds and refreshes the icon that stands for one shop item. The constructor stacks the face,
 * pictures, price and label, and update then asks the item for its status, price and
 * affordability. Subclasses add bars and marks after the base is built and call the base update
 * from their own. A tap on the inner face is sent on as the icon's own event.
 */
#include "game/ui/screens/mainMenu/shop/CmpStoreItemIconBase.h"

#include "Globals.h"
#include "Localize.h"
#include "engine/controls/PictureButton.h"
#include "engine/data/Numbers.h"
#include "engine/display/Image.h"
#include "engine/display/TextSprite.h"
#include "engine/display/Texture.h"
#include "framework/ui/UiTheme.h"
#include "game/ui/WindowParts.h"
#include "game/ui/progressBars/ProgressBarHorizontal.h"
#include "game/ui/screens/mainMenu/shop/ShopParts.h"

namespace runevale {
namespace {

constexpr std::string_view FACE_PICTURE = "shop_item";
constexpr int BAR_WIDTH = 55;
constexpr double BAR_BOTTOM_GAP = 14;
constexpr double GEM_BOTTOM_GAP = 3;
constexpr double GEM_TEXT_GAP = 2;
constexpr double STATUS_TEXT_HEIGHT = 13;

// Text takes no touches, so a tap on it reaches the face underneath.
Ref<TextSprite> addText(Sprite& parent, std::string text, const TextFormat& format) {
    Ref<TextSprite> sprite = parent.add<TextSprite>(std::move(text), format);
    sprite->setTouchable(false);
    return sprite;
}

} // namespace

Size CmpStoreItemIconBase::itemSize() {
    const Texture& face = *themePicture(FACE_PICTURE);
    return {face.width(), face.height()};
}

CmpStoreItemIconBase::CmpStoreItemIconBase(ShopItem* item, Texture* background) : mItem(item) {
    const Size size = itemSize();
    // The name carries the definition's id, so an icon can be told from its neighbours.
    setName("shop_item_" + std::to_string(item->defId()));

    const Ref<PictureButton> face = add<PictureButton>(themePicture(FACE_PICTURE));
    // Keeps the face at full size while pressed, since the picture and price are not its children
    // and would not shrink with it.
    face->setScaleWhenDown(1);
    face->addEventListener(Event::TRIGGERED, {this, &CmpStoreItemIconBase::faceTriggeredCB});

    mCanAffordMarker = addThemePicture(*this, "shop_item_can_afford");
    mCanAffordMarker->setY(size.height - mCanAffordMarker->height());

    if (background)
        addDecoration(*this, background)->setPosition(CARD_CORNER.x, CARD_CORNER.y);
    const Ref<Image> picture = addDecoration(*this, item->picture());
    // Without a background the picture is centred: 50 wide on a face of 80, it starts at x 15.
    // With one, it shares the background's corner.
    picture->setPosition(background ? CARD_CORNER.x : toInt((size.width - picture->width()) / 2), CARD_CORNER.y);

    mGem = addThemePicture(*this, "icon_gem");
    mCostText = addText(*this, {}, Globals::Theme->WhiteBitmapSmallDescriptionFontFormat);
    mNewLabel = addText(*this, Localize("new_flag"), Globals::Theme->GreenBitmapSmallDescriptionFontFormat);
    // Needed here because update leaves the label alone for an item that is already sold out.
    updateNewLabel();
}

void CmpStoreItemIconBase::update() {
    const std::optional<std::string> status = mItem->statusText();
    // A status text takes the place of the price, so the gem and the marker go as well.
    mCanAffordMarker->setVisible(!status && mItem->canAfford());
    mGem->setVisible(!status);
    mCostText->setText(status ? *status : std::to_string(mItem->cost()));
    // Must follow the two changes above, as it reads the gem's visibility and the text's new
    // width.
    positionCostComponents();
    // An item that has sold out keeps its label for the rest of the visit.
    if (!mItem->isSoldOut())
        updateNewLabel();
}

// Reports the face alone, so a mark or label that sticks out cannot shift a layout based on these
// bounds.
Rect CmpStoreItemIconBase::transformedBounds(const Matrix& matrix) const {
    const Size size = itemSize();
    return matrix.apply(Rect{0, 0, size.width, size.height});
}

Ref<ProgressBarHorizontal> CmpStoreItemIconBase::addBar(int maxAmount) {
    const Size size = itemSize();
    Ref<ProgressBarHorizontal> bar = addShopBar(*this, maxAmount, BAR_WIDTH);
    bar->setPosition(toInt((size.width - bar->width()) / 2) + 1, size.height - BAR_BOTTOM_GAP - bar->height());
    // Slips the bar in just below the gem, so it covers the picture but not the price.
    setChildIndex(bar, getChildIndex(mGem));
    return bar;
}

Ref<Image> CmpStoreItemIconBase::addEquippedMark() {
    Ref<Image> mark = addThemePicture(*this, "icon_equipped");
    mark->setX(itemSize().width - mark->width());
    return mark;
}

void CmpStoreItemIconBase::updateNewLabel() {
    mNewLabel->setVisible(mItem->isNew());
    // Adding it again brings the label in front of marks that a subclass added later.
    addChild(mNewLabel);
}

void CmpStoreItemIconBase::faceTriggeredCB(Event& event) {
    event.stopPropagation();
    dispatchEventWith(Event::TRIGGERED);
}

void CmpStoreItemIconBase::positionCostComponents() {
    const Size size = itemSize();
    const Rect& glyphs = mCostText->glyphBounds();
    if (!mGem->visible()) {
        // Subtracting glyphs.x centres the visible letters: with a face of 80, glyphs 40 wide and
        // an offset of 2, the text goes to 18 and its letters start at 20.
        mCostText->setPosition(toInt((size.width - glyphs.width) / 2 - glyphs.x), size.height - STATUS_TEXT_HEIGHT);
        return;
    }
    // Gem and price are centred as one group. On a face of 80 with a gem of 12 and digits of 20,
    // the gem lands at 24 - 1 = 23 and the price at 35 + 2 = 37.
    mGem->setPosition(toInt((size.width - mGem->width() - glyphs.width) / 2) - 1,
                      size.height - GEM_BOTTOM_GAP - mGem->height());
    mCostText->setPosition(mGem->bounds().right() + GEM_TEXT_GAP, mGem->y() + 1);
}

} // namespace runevale
