/*
 * Shows what a star asks for and the gems it pays. Text and reward share one box, so the reward
 * row is settled first and the text is then fitted into the height that remains. The labels start
 * empty and get their content from show(), which can be called again for any stage and star.
 */
#include "game/ui/screens/mainMenu/play/CmpStageStarInfo.h"

#include "Globals.h"
#include "Localize.h"
#include "engine/controls/Label.h"
#include "engine/display/NineSliceImage.h"
#include "framework/ui/UiTheme.h"
#include "game/defs/DefStage.h"
#include "game/ui/Pictures.h"
#include "game/ui/StarDisplay.h"
#include "game/ui/WindowParts.h"

namespace runevale {
namespace {

constexpr int TEXT_LEFT = 7;
constexpr int TEXT_TOP = 10;
// Measured from the bottom, so the reward row keeps its place there if the box grows.
constexpr int REWARD_TOP = CmpStageStarInfo::COMPONENT_HEIGHT - 23;
constexpr int REWARD_GAP = 3;

} // namespace

CmpStageStarInfo::CmpStageStarInfo() {
    setTouchable(false);
    setSize(COMPONENT_WIDTH, COMPONENT_HEIGHT);
    addChild(Globals::Theme->createScale9ImageRendererBg(COMPONENT_WIDTH, COMPONENT_HEIGHT));
    mRequirement = addLabel(*this, {}, "DescriptionLabel");
    mRequirement->setPosition(TEXT_LEFT, TEXT_TOP);

    // Caption, gem and count sit in one sprite, so the row can be hidden and centred as a whole.
    mReward = add<Sprite>();
    const Ref<Label> caption = addLabel(*mReward, Localize("reward"), "DescriptionLabel");
    caption->setY(2);
    const Ref<Image> gem = addDecoration(*mReward, themePicture("icon_gem_medium"));
    gem->setX(caption->width() + REWARD_GAP);
    mGemCount = addLabel(*mReward, {});
    mGemCount->setPosition(gem->bounds().right() + REWARD_GAP, -1);
}

// The order matters: showRequirement() checks whether the reward is visible.
void CmpStageStarInfo::show(const DefStage& stageDef, StageStarType starType) {
    showReward(stageDef.getGemsRewarded(starType));
    showRequirement(describeStar(stageDef, starType));
}

// Hides the row when there are no gems. The count is set before centring, as a longer number
// widens the row.
void CmpStageStarInfo::showReward(int gems) {
    mReward->setVisible(gems > 0);
    mGemCount->setText(std::to_string(gems));
    centerAcross(*mReward, *this, REWARD_TOP);
}

void CmpStageStarInfo::showRequirement(const std::string& text) {
    // With a reward the text ends where that row begins: a box 100 high would put it at 77 and
    // leave 77 - 10 = 67. Without one the text may run down to the bottom gap.
    const double room = (mReward->visible() ? REWARD_TOP : COMPONENT_HEIGHT - GAP) - TEXT_TOP;
    mRequirement->setText(text);
    fitLabel(*mRequirement, COMPONENT_WIDTH - TEXT_LEFT - GAP, room);
}

} // namespace runevale
