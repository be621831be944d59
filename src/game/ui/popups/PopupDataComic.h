#pragma once

#include "Common.h"
#include "engine/core/Callback.h"
#include "framework/ui/popups/PopupDataBase.h"

namespace runevale {

/// The options of the popup that shows a page of the story.
class PopupDataComic : public PopupDataBase {
public:
    PopupDataComic(int comicId, bool firstTimeShown, PopupTweenType tweenType, Callback<> onCloseCB = {})
        : PopupDataBase(tweenType), ComicId(comicId), FirstTimeShown(firstTimeShown), OnCloseCB(std::move(onCloseCB)) {}

    int ComicId;
    /// A new page cannot be tapped away at once.
    bool FirstTimeShown;
    /// Runs once, however the popup goes.
    Callback<> OnCloseCB;
};

} // namespace runevale
