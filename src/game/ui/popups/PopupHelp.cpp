/*
 * Covers the battle screen with help icons, each placed on the element it explains, and opens a
 * callout when one is pressed. `initialize` reads the state of the scene, its HUD, the current
 * obstacle and the board once, and adds the icons that fit; they do not follow later changes. The
 * `addIconOn` overloads turn an element or area into a centred icon, and `addIconAt` creates it.
 * The close button and the help key both end in `close`, which also resumes the battle.
 */
#include "game/ui/popups/PopupHelp.h"

#include "Constants.h"
#include "Globals.h"
#include "LayoutConstants.h"
#include "Localize.h"
#include "engine/controls/Button.h"
#include "engine/controls/Callout.h"
#include "engine/controls/Label.h"
#include "engine/display/Image.h"
#include "engine/display/InputEvents.h"
#include "engine/display/Stage.h"
#include "framework/PlayerDataManager.h"
#include "framework/states/StateType.h"
#include "framework/ui/PopupManager.h"
#include "game/CurrentBattle.h"
#include "game/GameSettings.h"
#include "game/KeyBinding.h"
#include "game/defs/DefConsumable.h"
#include "game/defs/DefSpell.h"
#include "game/defs/DefStage.h"
#include "game/defs/DefStatusEffect.h"
#include "game/location/GameLocation.h"
#include "game/location/ObstacleBase.h"
#include "game/location/PlayerSprite.h"
#include "game/scenes/game/SceneGame.h"
#include "game/states/StateTreasureChestMiniGame.h"
#include "game/tiles/LetterTile.h"
#include "game/tiles/TileBoard.h"
#include "game/tiles/WordTile.h"
#include "game/ui/Pictures.h"
#include "game/ui/battle/CmpBattleButtonConsumable.h"
#include "game/ui/battle/CmpBattleButtonSwapSpell.h"
#include "game/ui/battle/CmpGameHud.h"
#include "game/ui/battle/CmpHelpGems.h"
#include "game/ui/battle/CmpHelpIcon.h"
#include "game/ui/battle/CmpPlayerHud.h"
#include "game/ui/battle/CmpStatusEffectIcon.h"
#include "game/ui/battle/StatusEffectManager.h"
#include "game/ui/progressBars/ProgressBarHorizontal.h"

namespace runevale {

namespace {

constexpr int HERO_ICON_OFFSET_X = -25;
constexpr int GAP_ABOVE_ENEMY = 5;
constexpr int GUESS_WORD_OFFSET_X = 50;
constexpr int MERCHANT_BAND_HEIGHT = 60;
constexpr double CALLOUT_WIDTH_SHARE = 0.6;
// Help ids that tell apart the texts within a category. `CHALLENGE_INFO` uses both: the first with
// a progress bar, the second with just a label.
constexpr int FIRST_VARIANT = 1;
constexpr int SECOND_VARIANT = 2;
/// How far along the enemy bar its icon stands, to keep clear of the icon below.
constexpr double ENEMY_BAR_SHARE = 0.85;
// Used when the challenge bar has an icon of its own; the enemy bar's icon then moves to the
// middle.
constexpr double ENEMY_BAR_SHARE_OVER_CHALLENGE_BAR = 0.5;

// Links an obstacle type to its help text. `explainsBars` asks for a second icon at the obstacle's
// bars.
struct ObstacleHelp {
    ObstacleType type;
    HelpCategory category;
    bool explainsBars;
};

// An obstacle type without a row here gets no icon, so a new type needs one to be explained.
constexpr ObstacleHelp OBSTACLE_HELP[] = {
    {ObstacleType::ENEMY, HelpCategory::OBSTACLE_ENEMY, true},
    {ObstacleType::BOSS, HelpCategory::OBSTACLE_BOSS, true},
    {ObstacleType::MINIBOSS, HelpCategory::OBSTACLE_MINIBOSS, true},
    {ObstacleType::CHALLENGE_ENEMY, HelpCategory::OBSTACLE_CHALLENGE_ENEMY, false},
    {ObstacleType::TREASURE_CHEST, HelpCategory::OBSTACLE_CHEST, false},
    {ObstacleType::MERCHANT, HelpCategory::OBSTACLE_MERCHANT, false},
    {ObstacleType::GEM_SACK, HelpCategory::OBSTACLE_GEM_SACK, false},
};

bool obstacleIs(ObstacleType type) {
    return Globals::CurObstacle && Globals::CurObstacle->curObstacleType() == type;
}

/// As wide as the stage, from the foot of the strip down.
Rect bandBelowStrip(std::optional<double> height = {}) {
    // Without a height the band reaches the bottom of the stage: if the strip ends at 100 on a
    // stage 600 high, the band is 500 high.
    const double top = LayoutConstants::LOCATION_TOP_BG_Y + LayoutConstants::LOCATION_TOP_BG_HEIGHT;
    return {0, top, static_cast<double>(Constants::STAGE_WIDTH), height.value_or(Constants::STAGE_HEIGHT - top)};
}

CalloutSide sideFor(HelpCategory category) {
    switch (category) {
    case HelpCategory::ATTACK_BUTTON: return CalloutSide::Left;
    case HelpCategory::SWAP_SPELL:
    case HelpCategory::STATUS_EFFECTS: return CalloutSide::Right;
    default: return CalloutSide::Any;
    }
}

Ref<DisplayObject> createExplanation(const CmpHelpIcon& icon) {
    // The gems are explained by a component of their own; the other categories get a wrapped text.
    if (icon.category() == HelpCategory::HUD_GEMS)
        return make<CmpHelpGems>();
    const Ref<Label> label = make<Label>(helpText(icon.category(), icon.helpId()), "DescriptionLabel");
    label->wrapTo(CALLOUT_WIDTH_SHARE * Constants::STAGE_WIDTH);
    return label;
}

} // namespace

PopupHelp::PopupHelp(SceneGame* gameScene, std::shared_ptr<PopupDataBase> popupData)
    : PopupBase(std::move(popupData)), mGameScene(*gameScene), mGameHud(*gameScene->gameHud()),
      mIconSize(battlePicture(CmpHelpIcon::PICTURE)->width()) {}

void PopupHelp::initialize() {
    setSize(Constants::STAGE_WIDTH, Constants::STAGE_HEIGHT);
    // The HUD has to be laid out first, since the icons and the close button are placed by the
    // bounds of its parts.
    mGameHud.validate();
    createCloseButton();
    addHeroIcons();
    addObstacleIcons();
    // `addGoalIcon` runs first, as the argument, and its result decides where the enemy bar's icon
    // goes.
    addEnemyProgressIcon(addGoalIcon() ? ENEMY_BAR_SHARE_OVER_CHALLENGE_BAR : ENEMY_BAR_SHARE);
    addStatusEffectIcons();
    // An encounter's icons take the place of those for the buttons and the board; the two sets
    // never show together.
    if (!addEncounterIcons())
        addControlIcons();
    if (Constants::ALLOW_KEYBOARD)
        stage().addEventListener(KeyboardEvent::KEY_DOWN, {this, &PopupHelp::keyPressedCB});
}

Rect PopupHelp::closeButtonArea(const CmpGameHud& hud) {
    // The close button covers the help and pause buttons with a margin all round, so width and
    // height grow by two margins. With a margin of 4, an area at (10, 10) of 60 by 30 becomes one
    // at (6, 6) of 68 by 38.
    const Rect covered = hud.helpButton()->bounds().united(hud.pauseButton()->bounds());
    return {covered.x - CLOSE_BUTTON_MARGIN, covered.y - CLOSE_BUTTON_MARGIN, covered.width + 2 * CLOSE_BUTTON_MARGIN,
            covered.height + 2 * CLOSE_BUTTON_MARGIN};
}

void PopupHelp::createCloseButton() {
    const Rect area = closeButtonArea(mGameHud);
    const Ref<Button> button = add<Button>();
    button->setLabel(Localize("button_exit_help"));
    button->setLabelScale(LayoutConstants::DESKTOP_SCALE);
    button->SoundName = "menu_close";
    button->setPosition(area.x, area.y);
    button->setSize(area.width, area.height);
    button->addEventListener(Event::TRIGGERED, {this, &PopupHelp::close});
    // Kept so that `explain` can steer its callouts away from the button.
    mCloseButtonArea = button->bounds();
}

void PopupHelp::addIconAt(Point corner, HelpCategory category, int helpId) {
    add<CmpHelpIcon>(Callback<void(CmpHelpIcon&)>{this, &PopupHelp::explain})
        ->setData(corner.x, corner.y, category, helpId);
}

void PopupHelp::addIconOn(const Rect& area, HelpCategory category, int helpId) {
    // Icons are placed by their top left corner. For an icon of 40 on an area from x 50 to 150,
    // the centre is 100 and the corner 80.
    addIconAt({area.center().x - mIconSize / 2, area.center().y - mIconSize / 2}, category, helpId);
}

void PopupHelp::addIconOn(const DisplayObject* element, HelpCategory category, int helpId) {
    // A missing element simply gets no icon, so callers can pass optional parts of the HUD
    // unchecked.
    if (element)
        addIconOn(element->boundsIn(&mGameScene), category, helpId);
}

void PopupHelp::addHeroIcons() {
    const CmpPlayerHud& strip = *mGameHud.playerHud();
    addIconOn(strip.playerHeadIcon(), HelpCategory::CHARACTER_HEAD);
    addIconOn(strip.playerHpBar(), HelpCategory::HUD_HEALTH_BAR);
    // The hero gets no icon in the chest minigame or at a gem sack.
    if (mGameScene.currentStateId() != StateType::TREASURE_CHEST_MINIGAME && !obstacleIs(ObstacleType::GEM_SACK)) {
        const PlayerSprite& hero = *mGameScene.gameLocationInstance()->playerSpriteInstance();
        addIconAt({hero.x() + HERO_ICON_OFFSET_X, hero.y() - hero.height() / 2}, HelpCategory::MORTLIN);
    }
    addIconOn(strip.skullIcon(), HelpCategory::HUD_KILLS);
    addIconOn(strip.gemIcon(), HelpCategory::HUD_GEMS);
}

void PopupHelp::addObstacleIcons() {
    for (const ObstacleHelp& help : OBSTACLE_HELP) {
        if (!obstacleIs(help.type))
            continue;
        const ObstacleBase& obstacle = *Globals::CurObstacle;
        const Rect picture{obstacle.x(), obstacle.y(), static_cast<double>(obstacle.textureWidth()),
                           static_cast<double>(obstacle.textureHeight())};
        addIconOn(picture, help.category);
        // While the player is walking, the obstacle's bars are not explained, though the obstacle
        // itself is.
        if (!help.explainsBars || mGameScene.gameLocationInstance()->PlayerWalking)
            continue;
        // A figure too tall for bars over its head has them at its feet, where the icon must point at them.
        if (obstacle.barsAtFeet() && !obstacle.barsArea().isEmpty()) {
            addIconOn(obstacle.barsArea(), HelpCategory::OBSTACLE_ENEMY_HUD, FIRST_VARIANT);
            continue;
        }
        // Over a boss in the short strip, the icon would leave the screen.
        addIconAt({picture.center().x - mIconSize / 2, std::max(picture.y - mIconSize - GAP_ABOVE_ENEMY, 0.0)},
                  HelpCategory::OBSTACLE_ENEMY_HUD, FIRST_VARIANT);
    }
}

bool PopupHelp::addGoalIcon() {
    // The goals are tried in order and the first match wins, so at most one icon is added. True is
    // returned for the challenge's progress bar alone, the case in which the enemy bar's icon has
    // to give way.
    const CmpPlayerHud& strip = *mGameHud.playerHud();
    if (strip.scoreLabel()) {
        addIconOn(strip.scoreLabel(), HelpCategory::SCORE);
    } else if (strip.clockIcon()) {
        addIconOn(strip.clockIcon(), HelpCategory::TIME_LIMIT);
    } else if (Globals::CurrentGameSettings->StarType == StageStarType::PLATINUM) {
        addIconOn(strip.challengeLabel(), HelpCategory::PLATINUM_STAR_INFO, FIRST_VARIANT);
    } else if (strip.challengeProgressBar()) {
        addIconOn(strip.challengeProgressBar(), HelpCategory::CHALLENGE_INFO, FIRST_VARIANT);
        return true;
    } else {
        addIconOn(strip.challengeLabel(), HelpCategory::CHALLENGE_INFO, SECOND_VARIANT);
    }
    return false;
}

void PopupHelp::addEnemyProgressIcon(double share) {
    if (!mGameHud.enemyProgressBar())
        return;
    const Rect bar = mGameHud.enemyProgressBar()->bounds();
    // The share applies to the room that the icon can travel, so it never passes the bar's end. On
    // a bar at 100 that is 200 wide, an icon of 40 stands at 100 + 160 * 0.85 = 236, or at 180
    // with a share of 0.5.
    addIconAt({bar.x + (bar.width - mIconSize) * share, bar.center().y - mIconSize / 2},
              HelpCategory::ENEMY_PROGRESS_BAR, FIRST_VARIANT);
}

void PopupHelp::addStatusEffectIcons() {
    // The icons' positions are relative to their column, so the column's own position is added.
    const StatusEffectManager& column = *mGameHud.statusEffectMgr();
    for (const CmpStatusEffectIcon* icon : column.activeStatusIcons())
        addIconOn({column.x() + icon->x(), column.y() + icon->y(), column.iconWidth(), column.iconWidth()},
                  HelpCategory::STATUS_EFFECTS, icon->statusEffectDef().DefId);
}

bool PopupHelp::addEncounterIcons() {
    const StateType state = mGameScene.currentStateId();
    // The cast gives null in any other state, so it serves as the test for the minigame as well as
    // the access to its layout.
    if (const auto* game = dynamic_cast<const StateTreasureChestMiniGame*>(mGameScene.currentState())) {
        addIconAt({static_cast<double>(game->guessWordStartX() + GUESS_WORD_OFFSET_X),
                   static_cast<double>(game->guessWordStartY())},
                  HelpCategory::TREASURE_MINIGAME_WORD);
        addIconOn(game->guessesRemainingLabel(), HelpCategory::TREASURE_MINIGAME_GUESSES);
        addIconOn(bandBelowStrip(), HelpCategory::TREASURE_MINIGAME_LETTERS);
    } else if (state == StateType::MERCHANT && obstacleIs(ObstacleType::MERCHANT)) {
        addIconOn(bandBelowStrip(MERCHANT_BAND_HEIGHT), HelpCategory::MERCHANT_ITEM);
    } else if (state == StateType::TREASURE_CHEST_OPENING && obstacleIs(ObstacleType::TREASURE_CHEST)) {
        addIconOn(bandBelowStrip(LayoutConstants::TREASURE_ITEM_HEIGHT), HelpCategory::TREASURE_ITEM);
    } else {
        // No encounter matched, which tells `initialize` to explain the battle controls.
        return false;
    }
    return true;
}

void PopupHelp::addControlIcons() {
    addIconOn(mGameHud.swapSpell(), HelpCategory::SWAP_SPELL, DefSpell::SWAP_SPELL_ID);
    addIconOn(mGameHud.healthPotionButton(), HelpCategory::POTIONS, DefConsumable::HEALTH_POTION_ID);
    addIconOn(mGameHud.purifyPotionButton(), HelpCategory::POTIONS, DefConsumable::PURIFY_POTION_ID);
    addBoardIcons();
    addIconOn(mGameHud.submitButton(), HelpCategory::ATTACK_BUTTON, FIRST_VARIANT);
}

void PopupHelp::addBoardIcons() {
    const TileBoard& board = CurrentBattle::board();
    // Only tiles that can be clicked and have a special background are worth an icon of their own.
    const auto isSpecial = [](const LetterTile* tile) {
        return tile->Clickable && tile->bgType() != TileBgType::NORMAL;
    };
    const double tileSize = LayoutConstants::TILE_SIZE;
    for (const LetterTile* tile : board.Tiles()) {
        if (!isSpecial(tile))
            continue;
        // The cell comes from the tile's original position and not from its present bounds, so the
        // icon marks that place even if the tile has moved.
        const Rect cell{static_cast<double>(tile->OriginalX), static_cast<double>(tile->OriginalY), tileSize, tileSize};
        if (tile->bgType() == TileBgType::CRYSTAL)
            addIconOn(cell, HelpCategory::TILE_CRYSTAL, static_cast<int>(tile->crystalType()));
        else
            addIconOn(cell, HelpCategory::TILE_SPECIAL_TYPE, static_cast<int>(tile->bgType()));
    }
    // The board's general icon lands in its middle. It is left out if the middle tile is special,
    // because that tile's icon already stands there.
    if (!isSpecial(board.tileAt(LayoutConstants::TILES_WIDE / 2, LayoutConstants::TILES_HIGH / 2)))
        addIconOn(board.TileBoardBg(), HelpCategory::TILEBOARD);
    // One icon, on the first letter, explains the whole word.
    if (!board.WordTiles().empty())
        addIconOn(board.WordTiles().front(), HelpCategory::WORD_BEING_SPELLED);
}

void PopupHelp::explain(CmpHelpIcon& icon) {
    // The previous callout is closed first, so that one explanation shows at a time.
    closeCallout();
    mCallout = Callout::show(createExplanation(icon), &icon,
                             {.side = sideFor(icon.category()),
                              .keepsClearOf = matrixTo(nullptr).apply(mCloseButtonArea),
                              .keepsTextsWhole = true});
}

void PopupHelp::closeCallout() {
    if (mCallout)
        mCallout->close();
}

void PopupHelp::keyPressedCB(KeyboardEvent& event) {
    // Repeats are ignored, so holding down the key that opened the help does not close it again at
    // once.
    if (!event.isRepeat && event.keyCode == Globals::PlayerData->getKeyBinding(KeyBinding::TOGGLE_HELP))
        close();
}

void PopupHelp::close() {
    // The popup's hold on the battle is released here, so every way of closing that is added must
    // come through this method.
    mHold.resumeBattle("PopupHelp");
    PopupManager::getInstance().dismissPopup();
}

} // namespace runevale
