/*
 * Works out in the content's coordinates where the hero's picture, head and body stand. The
 * constructor reads both parts from the picture unturned; `picture` places the box, and `part` and
 * `place` turn things round within it.
 */
#include "game/ui/tutorials/HintHero.h"

#include "engine/data/Error.h"
#include "engine/data/Numbers.h"
#include "engine/display/Image.h"
#include "engine/display/Texture.h"
#include "game/ui/Pictures.h"

#include <fmt/format.h>

namespace runevale {

HintHero::HintHero(Size contentSize, bool onRight, double drop)
    : mContent(contentSize), mOnRight(onRight), mDrop(drop) {
    const Texture& picture = *themePicture(PICTURE);
    mPictureSize = {picture.width(), picture.height()};
    const std::vector<Rect>& faces = picture.marks().faces;
    if (faces.empty())
        throw Error(fmt::format("The picture {} has no face marked, which a hint keeps off the texts", PICTURE));
    // The head is the smallest box round all marked faces, and needs at least one to start from.
    mHead = faces.front();
    for (const Rect& face : faces)
        mHead = mHead.united(face);
    mBody = picture.paintedArea();
}

Rect HintHero::picture() const {
    // With content 300 wide and a picture 100 wide, the box starts at 260 and ends at 360, or
    // starts at -60 on the left.
    const double x = mOnRight ? mContent.width + REACH - mPictureSize.width : -REACH;
    const double y = toInt((mContent.height - mPictureSize.height) / 2) + toInt(mDrop);
    return {x, y, mPictureSize.width, mPictureSize.height};
}

void HintHero::place(Image& picture) const {
    const Rect box = this->picture();
    // Turned round, he faces the content as he does from the left.
    picture.setScaleX(mOnRight ? -1 : 1);
    // A negative scale draws leftwards from x, so the turned picture starts at the box's right
    // edge.
    picture.setPosition(mOnRight ? box.right() : box.x, box.y);
}

Rect HintHero::part(const Rect& inPicture) const {
    const Rect box = picture();
    const double x = mOnRight ? box.right() - inPicture.right() : box.x + inPicture.x;
    return {x, box.y + inPicture.y, inPicture.width, inPicture.height};
}

} // namespace runevale
