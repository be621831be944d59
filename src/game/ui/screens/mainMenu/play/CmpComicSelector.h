#pragma once

#include "engine/controls/Control.h"
#include "game/ui/widgets/HintCallout.h"

namespace runevale {

class CmpSelectComicButton;

/// The window over the story map from which the comics found so far can be read again.
class CmpComicSelector : public Control {
public:
    static constexpr int NUM_COMICS = 7;
    static constexpr int COMPONENT_WIDTH = 390;
    static constexpr int COMPONENT_HEIGHT = 140;
    static constexpr int SIDE_GAP = 25;

    explicit CmpComicSelector(Callback<> closeCB) : mCloseCB(std::move(closeCB)) {}

    /// Opens a comic over the menus. One that is new to the player grows into view.
    static void showComic(int comicId, bool firstTimeShown, Callback<> onCloseCB);

protected:
    void initialize() override;
    void onDispose() override { mHint.close(); }

private:
    void addTitleRow(const Rect& window);
    void addTiles(const Rect& window);
    void comicClickedCB(CmpSelectComicButton& tile);

    Callback<> mCloseCB;
    HintCallout mHint;
    bool mShowingComic = false;
};

} // namespace runevale
