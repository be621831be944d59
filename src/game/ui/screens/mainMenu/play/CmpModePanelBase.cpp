/*
 * Builds what the mode pages share: background, preview, title, and a play button and a lock of
 * which one shows at a time. Derived pages add their own texts from belowPreview() downwards and
 * call setUnlocked() when the state changes.
 */
#include "game/ui/screens/mainMenu/play/CmpModePanelBase.h"

#include "Globals.h"
#include "Localize.h"
#include "engine/controls/Label.h"
#include "engine/display/NineSliceImage.h"
#include "framework/ui/UiTheme.h"
#include "game/ui/Pictures.h"
#include "game/ui/WindowParts.h"
#include "game/ui/widgets/CmpGreenButtonWithLabel.h"

namespace runevale {
namespace {

constexpr int PLAY_WIDTH = 60;
constexpr int PLAY_HEIGHT = 45;
constexpr int TEXT_GAP = 2;

} // namespace

CmpModePanelBase::CmpModePanelBase(Callback<void(Event&)> onClickCB, std::string_view previewName, bool isUnlocked,
                                   std::string_view titleText) {
    // The page is wider than its background: (350 - 300) / 2 leaves a margin of 25 on each side,
    // and PANEL_LEFT carries that offset.
    setSize(PAGE_WIDTH, PANEL_GRAPHICAL_HEIGHT);
    const auto background = Globals::Theme->createScale9ImageRendererBg(PANEL_GRAPHICAL_WIDTH, PANEL_GRAPHICAL_HEIGHT);
    background->setX(PANEL_LEFT);
    addChild(background);
    mPreview = addDecoration(*this, menuPicture(previewName));
    mPreview->setX(PANEL_LEFT);

    mTitle = addLabel(*this, titleText);
    centerAcross(*mTitle, *this, GAP);
    mPlayButton = add<CmpGreenButtonWithLabel>(Localize("button_play"), std::move(onClickCB), PLAY_WIDTH, PLAY_HEIGHT);
    placeAtBottom(*mPlayButton, GAP);
    mLock = addDecoration(*this, themePicture("button_locked"));
    centerAcross(*mLock, *this, centeredIn(ownHeight(), mLock->height()));
    // Comes last because it needs both the play button and the lock to exist.
    setUnlocked(isUnlocked);
}

void CmpModePanelBase::setUnlocked(bool unlocked) {
    mPlayButton->setVisible(unlocked);
    mLock->setVisible(!unlocked);
}

// The constructor sets only the preview's x, so its height also serves as its lower edge.
double CmpModePanelBase::belowPreview() const {
    return mPreview->height() + TEXT_GAP;
}

// The play button, 45 high with a margin of 5, lands at y = 200 - 5 - 45 = 150.
void CmpModePanelBase::placeAtBottom(DisplayObject& control, int margin) const {
    centerAcross(control, *this, ownHeight() - margin - control.height());
}

} // namespace runevale
