/*
 * Lays a window with a row of comic tiles over the dimmed stage and opens the comic of a pressed
 * tile. The title row and the tiles are placed from the bounds of the frame but belong to the
 * control itself. A press either ends in a hint, for a locked tile, or goes through the static
 * showComic(), which other code can use as well. mShowingComic is set while a comic opened from
 * here is up, and the popup's close callback clears it.
 */
#include "game/ui/screens/mainMenu/play/CmpComicSelector.h"

#include "Constants.h"
#include "Globals.h"
#include "Localize.h"
#include "engine/controls/Button.h"
#include "engine/controls/Callout.h"
#include "engine/controls/Label.h"
#include "engine/display/NineSliceImage.h"
#include "framework/PlayerDataManager.h"
#include "framework/ui/PopupManager.h"
#include "framework/ui/UiTheme.h"
#include "game/ui/Pictures.h"
#include "game/ui/WindowParts.h"
#include "game/ui/popups/PopupComic.h"
#include "game/ui/popups/PopupDataComic.h"
#include "game/ui/screens/mainMenu/play/CmpSelectComicButton.h"

namespace runevale {
namespace {

constexpr int CLOSE_BUTTON_SIZE = 35;
constexpr int TILE_GAP = 5;

} // namespace

void CmpComicSelector::showComic(int comicId, bool firstTimeShown, Callback<> onCloseCB) {
    const PopupTweenType tween = firstTimeShown ? PopupTweenType::GROW : PopupTweenType::NONE;
    const auto data = std::make_shared<PopupDataComic>(comicId, firstTimeShown, tween, std::move(onCloseCB));
    PopupManager::getInstance().showPopup(make<PopupComic>(data), true, PopupManager::DEFAULT_OVERLAY_ALPHA, nullptr, 0,
                                          true);
}

void CmpComicSelector::initialize() {
    // The control is as large as the stage, not as the window, so the dimming quad covers all of
    // it and the frame can be centred in it.
    setSize(Constants::STAGE_WIDTH, Constants::STAGE_HEIGHT);
    add<Quad>(ownWidth(), ownHeight(), BLACK)->setAlpha(PopupManager::DEFAULT_OVERLAY_ALPHA);

    const Ref<NineSliceImage> frame = Globals::Theme->createScale9ImageWindowFrame3(COMPONENT_WIDTH, COMPONENT_HEIGHT);
    frame->setPosition(centeredIn(ownWidth(), COMPONENT_WIDTH), centeredIn(ownHeight(), COMPONENT_HEIGHT));
    // The frame is only a backdrop; the close button and the tiles are its siblings and take their
    // own touches.
    frame->setTouchable(false);
    addChild(frame);
    addTitleRow(frame->bounds());
    addTiles(frame->bounds());
}

void CmpComicSelector::addTitleRow(const Rect& window) {
    const Ref<Button> close = add<Button>("ButtonSmall");
    close->setName("close");
    close->setSize(CLOSE_BUTTON_SIZE, CLOSE_BUTTON_SIZE);
    close->setIcon(themePicture("small_button_icon_close"));
    close->SoundName = "menu_close";
    // The button's right edge ends SIDE_GAP short of the window's, which is why its own width is
    // taken off too.
    close->setPosition(window.right() - CLOSE_BUTTON_SIZE - SIDE_GAP, window.y + SIDE_GAP);
    close->addEventListener(Event::TRIGGERED, {this, [this] { mCloseCB(); }});

    const Ref<Label> title = addLabel(*this, Localize("comic_selector_title"), "TitleLabelCenterAligned");
    // Adds half the height difference to the button's top, so title and button share a middle line
    // whatever the height of the font.
    centerAcross(*title, *this, close->y() + centeredIn(CLOSE_BUTTON_SIZE, title->height()));
}

void CmpComicSelector::addTiles(const Rect& window) {
    // Ids start at 1 and unlock as an unbroken run: with 3 as the highest, tiles 1 to 3 are open
    // and 4 to 7 locked.
    const int highestUnlocked = Globals::PlayerData->highestComicIdUnlocked();
    const CmpSelectComicButton::ClickCallback clicked{this, &CmpComicSelector::comicClickedCB};
    for (int id = 1; id <= NUM_COMICS; ++id) {
        const auto tile = add<CmpSelectComicButton>(clicked, id, id <= highestUnlocked);
        const double step = tile->width() + TILE_GAP;
        // The row is as wide as all steps less the gap after the last tile. Tiles 40 wide would
        // give a step of 45 and a row of 7 * 45 - 5 = 310, which leaves 40 on either side of a
        // window 390 wide.
        tile->setPosition(window.x + centeredIn(window.width, NUM_COMICS * step - TILE_GAP) + (id - 1) * step,
                          window.bottom() - tile->height() - SIDE_GAP);
    }
}

void CmpComicSelector::comicClickedCB(CmpSelectComicButton& tile) {
    // Further presses are dropped, hints included, until the open comic reports that it has
    // closed.
    if (mShowingComic)
        return;
    if (!tile.comicIsUnlocked()) {
        const bool needsAllStars = tile.comicId() == PopupComic::ALL_STARS_COMIC_ID;
        mHint.show(Localize(needsAllStars ? "comic_locked_all_stars" : "comic_locked"), &tile, CalloutSide::Down);
        return;
    }
    // Set before the popup opens, so that the reset in its close callback can't be overwritten.
    mShowingComic = true;
    showComic(tile.comicId(), false, {this, [this] { mShowingComic = false; }});
}

} // namespace runevale
