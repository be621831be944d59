/*
 * Lays out a stage's stars from left to right and handles both a press on one and the fall of a
 * newly won one. The pictures are chosen once, in the constructor, so later progress shows only
 * through celebrate(). That starts a tween, which ends in starLanded() and then in the caller's
 * callback. A press leads to a hint for a locked star, or else to a dialog whose answer starts the
 * stage again.
 */
#include "game/ui/screens/gameOver/CmpResultsStars.h"

#include "Globals.h"
#include "Localize.h"
#include "PlaySound.h"
#include "engine/controls/Label.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "framework/ui/ModalDialogManager.h"
#include "framework/ui/UiTheme.h"
#include "game/GameSettings.h"
#include "game/data/DataStage.h"
#include "game/defs/DefStage.h"
#include "game/ui/Pictures.h"
#include "game/ui/StarDisplay.h"
#include "game/ui/WindowParts.h"
#include "game/ui/dialogs/DialogConfirmPlayStar.h"
#include "game/ui/screens/gameOver/CmpResultsStarButton.h"

namespace runevale {
namespace {

constexpr int STAR_GAP = 5;
constexpr int LABEL_GAP = 2;
/// The room between the last star and the window's frame.
constexpr int LABEL_WIDTH = 70;
constexpr double FALL_HEIGHT = 300;
constexpr double FALL_START_SCALE = 20;
constexpr double FALL_SECONDS = 0.75;

} // namespace

CmpResultsStars::CmpResultsStars(const DefStage& stageDef) : mStageDef(stageDef) {
    const DataStage& progress = stageDef.stageData();
    const CmpResultsStarButton::ClickCallback clicked{this, &CmpResultsStars::starClickedCB};
    double x = 0;
    // The buttons are later looked up by the star's number, so STAGE_STARS must list the stars in
    // the order of their values, from 0 up.
    for (StageStarType star : STAGE_STARS) {
        Texture* picture = starPicture(star, progress.starEarned(star), StarSize::Large);
        mButtons.push_back(add<CmpResultsStarButton>(clicked, star, picture, progress.StarFinishedStageEarned));
        mButtons.back()->setX(x);
        x += picture->width() + STAR_GAP;
    }
}

DisplayObject* CmpResultsStars::starButton(StageStarType star) const {
    return mButtons.at(static_cast<int>(star));
}

// Skips locked stars by the same test as starClickedCB(), so a star found in the loop opens the
// dialog and not the hint.
StageStarType CmpResultsStars::firstStarToPlayFor() const {
    const DataStage& progress = mStageDef.stageData();
    for (StageStarType star : STAGE_STARS) {
        if (!progress.starEarned(star) && !starIsLocked(progress, star))
            return star;
    }
    return StageStarType::TIME_LIMIT;
}

void CmpResultsStars::celebrate(StageStarType star, Callback<> onLandedCB) {
    mOnLandedCB = std::move(onLandedCB);
    CmpResultsStarButton& button = *mButtons.at(static_cast<int>(star));
    button.setUpTexture(starPicture(star, false, StarSize::Large));

    mFallingStar = addDecoration(*this, starPicture(star, true, StarSize::Large));
    mFallingStar->centerPivot();
    // The pivot is the picture's centre, so the fall ends at the button's centre. For a 40 by 40
    // button at (0, 0) it runs from (0, -300) to (20, 20), while the scale shrinks from 20 to 1.
    mFallingStar->setPosition(button.x(), button.y() - FALL_HEIGHT);
    mFallingStar->setScale(FALL_START_SCALE);
    mFallingStar->setAlpha(0);
    juggler()
        .tween(mFallingStar, FALL_SECONDS)
        .moveTo(button.x() + button.width() * 0.5, button.y() + button.height() * 0.5)
        .scale(1)
        .alpha(1)
        .ease(Ease::In)
        .onComplete({this, [this, star] { starLanded(star); }});
}

void CmpResultsStars::starLanded(StageStarType star) {
    // The button takes over the texture before the falling star is disposed of, as that star is
    // the one that holds it here.
    mButtons.at(static_cast<int>(star))->setUpTexture(mFallingStar->texture());
    mFallingStar.disposeAndReset();

    // The label goes to the right of the whole row, whichever star has landed.
    const Rect lastStar = mButtons.back()->bounds();
    const Ref<Label> label = addLabel(*this, Localize("star_earned"), "DescriptionLabelCenterAligned", LABEL_WIDTH);
    label->setTextFormat(Globals::Theme->GoldBitmapFontFormat);
    label->setPosition(lastStar.right() + LABEL_GAP, centeredIn(lastStar.height, label->height()));
    playSound("reward_star_earned");
    mOnLandedCB();
}

void CmpResultsStars::starClickedCB(StageStarType star) {
    ModalDialogManager& dialogs = ModalDialogManager::getInstance();
    if (dialogs.dialog())
        return;
    if (starIsLocked(mStageDef.stageData(), star)) {
        mHint.show(Localize("stage_star_locked_platinum_results"), starButton(star), CalloutSide::Up);
        return;
    }
    const DialogConfirmPlayStar::AnswerCallback yes{this, &CmpResultsStars::playStarCB};
    dialogs.showDialog(make<DialogConfirmPlayStar>(nullptr, yes, star), true, PopupTweenType::GROW);
}

void CmpResultsStars::playStarCB(Event&, StageStarType star) {
    Globals::CurrentGameSettings->setStoryMode(mStageDef, star);
    Globals::startGame();
}

} // namespace runevale
