/*
 * Builds an enemy's facts from the top down, with the control's own height as the cursor: each
 * part goes just below the current height and then raises it. showText clears everything and
 * starts the column with title and description, and showEnemy continues it with the box of figures
 * and, if there is one, the modifier's box. updateHp later rewrites just the hit point label that
 * addFigures left in mHpLabel.
 */
#include "game/ui/battle/CmpEnemyFacts.h"

#include "Globals.h"
#include "engine/controls/Label.h"
#include "engine/data/Numbers.h"
#include "engine/display/NineSliceImage.h"
#include "engine/display/TextureAtlas.h"
#include "framework/PlayerDataManager.h"
#include "framework/ui/UiTheme.h"
#include "game/GameSettings.h"
#include "game/defs/DefEnemy.h"
#include "game/defs/DefStage.h"
#include "game/location/ObstacleEnemy.h"
#include "game/ui/Pictures.h"

#include <fmt/format.h>

namespace runevale {

namespace {

constexpr int GAP = 3;
constexpr int STATS_BOX_HEIGHT = 45;
constexpr int ROW_STEP = 19;
constexpr int FIRST_ROW_Y = 5;
/// The hit points need more of a row than the damage does.
constexpr double SECOND_COLUMN_SHARE = 0.62;

// The level is added to the name only when the current settings yield a stage for the platinum
// star.
std::string titleOf(const DefEnemy& def) {
    if (const DefStage* stage = Globals::CurrentGameSettings->stageAtStar(StageStarType::PLATINUM))
        return def.getFullNameWithLevel(stage->platinumStarEnemyLevel());
    return def.fullName();
}

} // namespace

CmpEnemyFacts::CmpEnemyFacts(const Style& style) : mStyle(style) {
    setTouchable(false);
    setSize(style.width, 0);
}

void CmpEnemyFacts::showText(const std::string& title, const std::string& description) {
    removeChildren(true);
    const double textWidth = mStyle.width - 2 * mStyle.margin;
    const Ref<Label> titleLabel = add<Label>(title, mStyle.titleStyle);
    // Shrinks a title that is too wide and never enlarges one: with room for 170, a title 200 wide
    // gets 0.85, and one 100 wide stays at 1.
    titleLabel->setScale(textWidth / std::max(titleLabel->width(), textWidth));
    titleLabel->setX(toInt((mStyle.width - titleLabel->width()) / 2));
    if (mStyle.compact)
        titleLabel->setTextFormat(Globals::Theme->GoldBitmapFontFormat);
    setHeight(titleLabel->bounds().bottom());
    if (description.empty())
        return;

    const Ref<Label> descriptionLabel = add<Label>(description, "DescriptionLabel");
    descriptionLabel->wrapTo(textWidth);
    descriptionLabel->setPosition(mStyle.margin, ownHeight() + GAP);
    setHeight(descriptionLabel->bounds().bottom());
}

void CmpEnemyFacts::showEnemy(const ObstacleEnemy& enemy) {
    const DefEnemy& def = *enemy.EnemyDef;
    const std::string modifier = def.modifierDesc();
    // In the compact style a modifier leaves the description empty, so showText stops after the
    // title and the boxes follow directly.
    showText(titleOf(def), mStyle.compact && !modifier.empty() ? "" : def.description());
    addFigures(enemy);
    if (!modifier.empty())
        addModifier(modifier);
}

void CmpEnemyFacts::appendBox(NineSliceImage* box) {
    // Half a margin on each side matches the width that the boxes are made with: at width 190 and
    // margin 10, a box 180 wide starts at 5.
    box->setPosition(mStyle.margin / 2, ownHeight() + GAP);
    addChild(box);
    setHeight(box->bounds().bottom());
}

void CmpEnemyFacts::addFigures(const ObstacleEnemy& enemy) {
    const DefEnemy& def = *enemy.EnemyDef;
    const Ref<NineSliceImage> box =
        Globals::Theme->createScale9ImageEnemyInfoStatsBg(mStyle.width - mStyle.margin, STATS_BOX_HEIGHT);
    appendBox(box);

    const double left = mStyle.margin;
    const double right = toInt(mStyle.width * SECOND_COLUMN_SHARE);
    const double top = box->y() + FIRST_ROW_Y;
    // The label starts empty and is kept, so that the first text and all later ones come from
    // updateHp in the same form.
    mHpLabel = addFigure("icon_enemy_hp", "", {left, top});
    updateHp(enemy);
    addFigure("icon_enemy_damage", std::to_string(def.damage()), {right, top});
    addFigure("icon_enemy_gem", std::to_string(def.gems()), {left, top + ROW_STEP});
    // While the book store is locked, the lower right place stays empty.
    if (!Globals::PlayerData->ActiveGameSave->BookStoreLocked)
        addFigure("icon_enemy_book_xp", std::to_string(def.bookXp()), {right, top + ROW_STEP});
}

Ref<Label> CmpEnemyFacts::addFigure(std::string_view picture, const std::string& text, Point position) {
    const Ref<Image> icon = add<Image>(themePicture(picture));
    icon->setPosition(position.x, position.y);
    Ref<Label> label = add<Label>(text, "DescriptionLabel");
    label->setPosition(icon->bounds().right() + GAP, position.y);
    return label;
}

void CmpEnemyFacts::addModifier(const std::string& text) {
    // The wrapped label is measured first, because the box takes its height from it, but becomes a
    // child only after the box, so that the box does not cover it.
    const Ref<Label> label = make<Label>(text, "DescriptionLabel");
    label->setTextFormat(Globals::Theme->GreenBitmapFontFormat);
    label->wrapTo(mStyle.width - 2 * mStyle.margin);
    const int padding = mStyle.margin / 2;
    const Ref<NineSliceImage> box = Globals::Theme->createScale9ImageEnemyInfoSpecialDescription(
        mStyle.width - mStyle.margin, label->height() + 2 * padding);
    appendBox(box);
    label->setPosition(mStyle.margin, box->y() + padding);
    addChild(label);
}

void CmpEnemyFacts::updateHp(const ObstacleEnemy& enemy) {
    // A blow can take the hit points below zero; the label then shows zero of the maximum.
    mHpLabel->setText(fmt::format("{}/{}", numberToText(std::max(enemy.CurHp, 0.0)), enemy.EnemyDef->maxHp()));
}

} // namespace runevale
