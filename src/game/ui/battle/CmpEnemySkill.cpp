/*
 * Shows a skill's name in a small frame. Two flags decide whether it is seen, one for having a
 * skill to name and one for giving way, and both setters work out the visibility from the pair.
 * setSkillDef only fills in the name and, in real time, starts the timer; showing it is left to
 * the caller.
 */
#include "game/ui/battle/CmpEnemySkill.h"

#include "Globals.h"
#include "engine/controls/Label.h"
#include "engine/data/Numbers.h"
#include "engine/display/Juggler.h"
#include "engine/display/NineSliceImage.h"
#include "framework/ui/UiTheme.h"
#include "game/GameSettings.h"
#include "game/defs/DefEnemySkill.h"

#include <algorithm>

namespace runevale {

namespace {

constexpr Size PANEL_SIZE{190, 40};
constexpr double MAX_NAME_WIDTH = 168;
constexpr double REAL_TIME_SHOW_SECONDS = 1.2;

} // namespace

CmpEnemySkill::CmpEnemySkill() {
    setTouchable(false);
    setSize(PANEL_SIZE.width, PANEL_SIZE.height);
    setVisible(false);
    addChild(Globals::Theme->createScale9ImageWindowFrame1(PANEL_SIZE.width, PANEL_SIZE.height));
    mNameLabel = add<Label>("placeholder", "DescriptionLabel");
}

void CmpEnemySkill::setSkillDef(const DefEnemySkill& skillDef) {
    mNameLabel->setText(skillDef.name());
    // Uses the unscaled width, so an earlier name's scale does not matter: a name 210 wide gets
    // 0.8.
    mNameLabel->setScale(MAX_NAME_WIDTH / std::max(mNameLabel->ownWidth(), MAX_NAME_WIDTH));
    mNameLabel->setPosition(toInt((PANEL_SIZE.width - mNameLabel->width()) * 0.5),
                            toInt((PANEL_SIZE.height - mNameLabel->height()) * 0.5 - 1));
    if (!Globals::CurrentGameSettings->RealTime)
        return;
    // Otherwise the previous skill's timer would hide the new name too early.
    if (mHideDelayedCall)
        mHideDelayedCall->cancel();
    mHideDelayedCall = &juggler().delayCall({this, [this] { hide(); }}, REAL_TIME_SHOW_SECONDS);
}

void CmpEnemySkill::giveWay(bool givingWay) {
    mGivingWay = givingWay;
    setVisible(mNamed && !mGivingWay);
}

void CmpEnemySkill::setNamed(bool named) {
    mNamed = named;
    setVisible(mNamed && !mGivingWay);
}

} // namespace runevale
