/*
 * Shows one star of a stage as a tab and keeps it from being selected while it is locked. The lock
 * and the picture aren't stored but worked out from the current stage's data when needed, so a new
 * stage takes only a new pointer and a redraw.
 */
#include "game/ui/screens/mainMenu/play/CmpStageDetailsTabButton.h"

#include "Localize.h"
#include "engine/controls/Callout.h"
#include "engine/display/Image.h"
#include "game/data/DataStage.h"
#include "game/defs/DefStage.h"
#include "game/ui/Pictures.h"
#include "game/ui/StarDisplay.h"

namespace runevale {
namespace {

constexpr int STAR_OFFSET_Y = 3;

} // namespace

CmpStageDetailsTabButton::CmpStageDetailsTabButton(const DefStage& stageDef, StageStarType starType)
    : mStageDef(&stageDef), mStarType(starType) {
    setName("star_tab_" + std::to_string(static_cast<int>(starType)));
    // This picture is a first one; draw() replaces and places it.
    mStar = addDecoration(*this, picture());
    addEventListener(Event::TRIGGERED, {this, &CmpStageDetailsTabButton::tappedCB});
}

void CmpStageDetailsTabButton::setStageDef(const DefStage& stageDef) {
    mStageDef = &stageDef;
    invalidate();
}

bool CmpStageDetailsTabButton::isLocked() const {
    return starIsLocked(mStageDef->stageData(), mStarType);
}

Texture* CmpStageDetailsTabButton::picture() const {
    return starPicture(mStarType, mStageDef->stageData().starEarned(mStarType), StarSize::Small);
}

// The star may have been earned, or the stage changed, since the last draw, so the texture is
// looked up again. The image must take on the new texture's size before it is centred by its width
// and height.
void CmpStageDetailsTabButton::draw() {
    ToggleButton::draw();
    mStar->setTexture(picture());
    mStar->readjustSize();
    mStar->setPosition(centeredIn(ownWidth(), mStar->width()),
                       centeredIn(ownHeight(), mStar->height()) + STAR_OFFSET_Y);
}

// An open star's tap passes through untouched and selects the tab. For a locked one the default
// action is cancelled, which keeps the selection where it was.
void CmpStageDetailsTabButton::tappedCB(Event& event) {
    if (!isLocked())
        return;
    event.preventDefault();
    // A long press on a locked tab is cancelled too, but brings up no hint.
    if (!wasLongPress())
        mHint.show(Localize(mStarType == StageStarType::PLATINUM ? "stage_star_locked_platinum" : "stage_star_locked"),
                   this, CalloutSide::Up);
}

} // namespace runevale
