/*
 * Frames a compact CmpEnemyFacts and scales it to fit. setObstacle chooses what it shows and
 * remembers the enemy, weakly, so that updateHp can refresh the hit points without rebuilding the
 * content.
 */
#include "game/ui/battle/CmpEnemyInfoPanel.h"

#include "Globals.h"
#include "LayoutConstants.h"
#include "Localize.h"
#include "engine/data/Numbers.h"
#include "engine/display/NineSliceImage.h"
#include "framework/ui/UiTheme.h"
#include "game/location/ObstacleEnemy.h"
#include "game/ui/Pictures.h"
#include "game/ui/battle/CmpEnemyFacts.h"

#include <algorithm>

namespace runevale {

namespace {

constexpr int TEXT_MARGIN = 10;
constexpr int PADDING_Y = 6;

} // namespace

CmpEnemyInfoPanel::CmpEnemyInfoPanel() {
    setTouchable(false);
    const double scale = LayoutConstants::DESKTOP_SCALE;
    setSize(COMPONENT_WIDTH, battlePicture("tile_hole_left")->height() * scale);
    addChild(Globals::Theme->createScale9DesktopBattleDetailsBg(ownWidth(), ownHeight()));
    // Dividing by the scale cancels the scaling in fitContent: at a scale of 0.5 the content is
    // laid out 250 wide and appears 125 wide.
    mContent = add<CmpEnemyFacts>(CmpEnemyFacts::Style{.width = toInt(COMPONENT_WIDTH / scale),
                                                       .margin = toInt(TEXT_MARGIN / scale),
                                                       .titleStyle = "DescriptionLabel",
                                                       .compact = true});
}

void CmpEnemyInfoPanel::setObstacle(ObstacleBase* obstacle) {
    mEnemy = dynamic_cast<ObstacleEnemy*>(obstacle);
    const bool isGemSack = obstacle && obstacle->curObstacleType() == ObstacleType::GEM_SACK;
    if (mEnemy)
        mContent->showEnemy(*mEnemy);
    else if (isGemSack)
        mContent->showText(Localize("gem_pile_name"), Localize("gem_pile_details"));
    // For other obstacles the old content is only hidden, not removed.
    mContent->setVisible(mEnemy || isGemSack);
    fitContent();
}

void CmpEnemyInfoPanel::fitContent() {
    // A long description makes everything a little smaller instead of spilling out of the frame.
    const double room = ownHeight() - 2 * PADDING_Y;
    // The lower bound of 1 avoids a division by zero while the content is still empty. With room
    // for 150, content 400 high gets at most 0.375.
    mContent->setScale(std::min(LayoutConstants::DESKTOP_SCALE, room / std::max(mContent->ownHeight(), 1.0)));
    mContent->setPosition((ownWidth() - mContent->width()) / 2, PADDING_Y);
}

void CmpEnemyInfoPanel::updateHp() {
    // Does nothing for a gem pile, an empty panel or an enemy that is gone.
    if (mEnemy)
        mContent->updateHp(*mEnemy);
}

} // namespace runevale
