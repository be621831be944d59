/*
 * Offers a star of the current stage, with its description, a closing question and the gem reward.
 * The stage comes from the current game settings, which must be set before the dialog is
 * initialized. Both buttons end in answer, which hands the star type to the chosen callback.
 */
#include "game/ui/dialogs/DialogConfirmPlayStar.h"

#include "Globals.h"
#include "LayoutConstants.h"
#include "Localize.h"
#include "engine/controls/Button.h"
#include "engine/controls/Label.h"
#include "engine/data/Numbers.h"
#include "engine/display/Image.h"
#include "game/GameSettings.h"
#include "game/defs/DefStage.h"
#include "game/ui/StarDisplay.h"
#include "game/ui/WindowParts.h"

#include <fmt/format.h>

namespace runevale {

namespace {

constexpr double WIDTH_SHARE = 0.9;
constexpr int HEIGHT = 210;
constexpr int REWARD_GAP = 5;
constexpr int REWARD_SPACING = 3;

// Builds the line from left to right, each part placed by the edge of the one before: a caption 40
// wide puts the gem at 43.
Ref<Sprite> addRewardLine(Sprite& parent, int gems) {
    const Ref<Sprite> line = parent.add<Sprite>();
    const Ref<Label> caption = addLabel(*line, Localize("reward"));
    const Ref<Image> gem = addThemePicture(*line, "icon_gem_medium");
    gem->setX(toInt(caption->width() + REWARD_SPACING));
    addLabel(*line, std::to_string(gems))->setX(toInt(gem->bounds().right() + REWARD_SPACING));
    return line;
}

} // namespace

DialogConfirmPlayStar::DialogConfirmPlayStar(AnswerCallback noClickedCB, AnswerCallback yesClickedCB,
                                             StageStarType starType)
    : mNoClickedCB(std::move(noClickedCB)), mYesClickedCB(std::move(yesClickedCB)), mStarType(starType) {}

void DialogConfirmPlayStar::initialize() {
    addFrame(toInt(WIDTH_SHARE * LayoutConstants::QUEST_WIDTH), HEIGHT);
    const DefStage& stage = *Globals::CurrentGameSettings->StageDef;
    const int gems = stage.getGemsRewarded(mStarType);
    const Ref<Sprite> reward = addRewardLine(*this, gems);
    // A star without gems hides the line, but its height is still taken off the message's room
    // below.
    reward->setVisible(gems > 0);

    const Ref<Label> message = addLabel(
        *this, describeStar(stage, mStarType) + "\n\n" + Localize("play_star_dialog_conf"), "DescriptionLabel");
    message->setPosition(SIDE_GAP, SIDE_GAP);
    // The reward line must exist by now, because its height is kept free between message and
    // buttons.
    fitLabel(*message, textWidth(), buttonTop() - SIDE_GAP - REWARD_GAP - reward->height());
    centerAcross(*reward, *this, message->bounds().bottom() + REWARD_GAP);

    addRefuseButton("button_no", {this, [this](Event& event) { answer(mNoClickedCB, event); }});
    addAcceptButton({this, [this](Event& event) { answer(mYesClickedCB, event); }});
}

void DialogConfirmPlayStar::answer(AnswerCallback callback, Event& event) {
    // Both callbacks are dropped, so a further press finds neither.
    mNoClickedCB = mYesClickedCB = {};
    close();
    callback(event, mStarType);
}

} // namespace runevale
