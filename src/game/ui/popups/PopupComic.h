#pragma once

#include "game/ui/popups/PopupClickToContinueBase.h"
#include "game/ui/popups/PopupDataComic.h"

namespace runevale {

/// One page of the story. Its picture is loaded as it opens and freed as it closes.
class PopupComic : public PopupClickToContinueBase {
public:
    static constexpr int ALL_STARS_COMIC_ID = 7;
    static constexpr int COMPONENT_WIDTH = 360;
    static constexpr int COMPONENT_HEIGHT = 240;

    explicit PopupComic(const std::shared_ptr<PopupDataComic>& popupData);

protected:
    void initialize() override;
    void onDispose() override;

private:
    void loadPicture();
    void showPicture();
    void showMissingPage();
    void allowClose();

    std::string mPictureName;
};

} // namespace runevale
