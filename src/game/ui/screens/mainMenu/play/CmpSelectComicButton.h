#pragma once

#include "Common.h"
#include "engine/controls/PictureButton.h"

namespace runevale {

/// One tile of the comic selector: a numbered page, or a locked one. Both can be pressed.
class CmpSelectComicButton : public PictureButton {
public:
    using ClickCallback = Callback<void(CmpSelectComicButton&)>;

    CmpSelectComicButton(ClickCallback onClickCB, int comicId, bool unlocked);

    int comicId() const { return mComicId; }
    bool comicIsUnlocked() const { return mUnlocked; }

private:
    void clickedCB();

    ClickCallback mOnClickCB;
    int mComicId;
    bool mUnlocked;
};

} // namespace runevale
