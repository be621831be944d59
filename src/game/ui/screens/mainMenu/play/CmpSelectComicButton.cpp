/*
 * A tile that shows its comic's number when unlocked and reports each press to its owner with a
 * reference to itself. Locked tiles report too, so the owner must ask comicIsUnlocked() before it
 * opens anything.
 */
#include "game/ui/screens/mainMenu/play/CmpSelectComicButton.h"

#include "Globals.h"
#include "PlaySound.h"
#include "engine/display/Image.h"
#include "framework/ui/UiTheme.h"
#include "game/ui/Pictures.h"

namespace runevale {
namespace {

constexpr double SCALE_WHEN_DOWN = 0.96;
constexpr Point DIGIT_POSITION{8, 4};

} // namespace

CmpSelectComicButton::CmpSelectComicButton(ClickCallback onClickCB, int comicId, bool unlocked)
    : PictureButton(themePicture(unlocked ? "comic_unlocked" : "comic_locked")), mOnClickCB(std::move(onClickCB)),
      mComicId(comicId), mUnlocked(unlocked) {
    setName("comic_tile_" + std::to_string(comicId));
    setScaleWhenDown(SCALE_WHEN_DOWN);
    // The id picks a single digit picture, so it has to stay within one digit. A locked tile gets
    // no number.
    if (unlocked)
        addDecoration(*this, Globals::Theme->SingleDigitTexturesOutlineFont.at(comicId))
            ->setPosition(DIGIT_POSITION.x, DIGIT_POSITION.y);
    addEventListener(Event::TRIGGERED, {this, &CmpSelectComicButton::clickedCB});
}

void CmpSelectComicButton::clickedCB() {
    playSound("select_item");
    mOnClickCB(*this);
}

} // namespace runevale
