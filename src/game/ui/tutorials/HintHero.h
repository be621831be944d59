#pragma once

#include "Common.h"
#include "engine/core/Geometry.h"

namespace runevale {

/// The hero who stands beside a hint, reaching out of its content: where his picture stands, and the two parts of it
/// that hide what lies beneath. His head is the face marked in his picture, as the tour's layout check reads every
/// face; his body is all that the picture paints. The hint keeps both off the texts it can, and the head off all.
class HintHero {
public:
    static constexpr const char* PICTURE = "mortlin_tutorial";
    /// How far he reaches out of the content's left edge, or turned round out of its right edge.
    static constexpr double REACH = 60;

    /// Beside content of `contentSize`, on its left, or turned round on its right; `drop` points lower than centred.
    HintHero(Size contentSize, bool onRight, double drop = 0);

    /// Where his picture's box stands, from the content's top left corner.
    Rect picture() const;
    Rect head() const { return part(mHead); }
    Rect body() const { return part(mBody); }
    /// Stands the picture where he stands, turned to face the content.
    void place(Image& picture) const;

private:
    /// A part of the picture, from its own top left corner, put where the picture stands.
    Rect part(const Rect& inPicture) const;

    Size mContent;
    bool mOnRight;
    double mDrop;
    Size mPictureSize;
    Rect mHead;
    Rect mBody;
};

} // namespace runevale
