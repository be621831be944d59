/*
 * Turns fresh touches on the strip into a submitted word, a character sheet, a click on a spelled
 * letter or an enemy callout. handle offers each touch to the hero, the word row and the obstacles
 * in that order, and the first to use it ends the search. The enemy areas are copies made by
 * adjustEnemyClickRect, so it has to be called again whenever another enemy is met.
 */
#include "game/scenes/game/StripTouchHandler.h"

#include "Constants.h"
#include "Globals.h"
#include "LayoutConstants.h"
#include "PlaySound.h"
#include "Utils.h"
#include "engine/controls/Button.h"
#include "engine/data/Numbers.h"
#include "engine/display/InputEvents.h"
#include "engine/display/Stage.h"
#include "framework/DefDataManager.h"
#include "framework/PlayerDataManager.h"
#include "framework/ui/ModalDialogManager.h"
#include "game/CurrentBattle.h"
#include "game/location/GameLocation.h"
#include "game/location/ObstacleBase.h"
#include "game/location/ObstacleManager.h"
#include "game/location/PlayerSprite.h"
#include "game/scenes/game/SceneGame.h"
#include "game/tiles/TileBoard.h"
#include "game/tiles/WordTile.h"
#include "game/ui/battle/CmpGameHud.h"
#include "game/ui/dialogs/DialogCharacterDetails.h"

namespace runevale {
namespace {

constexpr Rect CHARACTER_HEAD_AREA{0, 0, 50, 40};

double stripBottom() {
    return LayoutConstants::LOCATION_TOP_BG_Y + LayoutConstants::LOCATION_TOP_BG_HEIGHT;
}

// Eighty wide and centred on the hero's start, from 80 to 5 above the bottom of the strip.
Rect heroArea() {
    return {LayoutConstants::PLAYER_START_X - 40.0, stripBottom() - 80, 80, 75};
}

Rect areaOf(const ObstacleBase& obstacle) {
    return {obstacle.x(), obstacle.y(), static_cast<double>(obstacle.textureWidth()),
            static_cast<double>(obstacle.textureHeight())};
}

bool isInside(Point point, const Rect& area) {
    return Utils::collisionTestPointRectangle(point.x, point.y, area.x, area.right(), area.y, area.bottom());
}

bool isEncounter(StateType state) {
    return state == StateType::TREASURE_CHEST_MINIGAME || state == StateType::MERCHANT ||
           state == StateType::TREASURE_CHEST_OPENING || state == StateType::SHOPKEEPER;
}

ObstacleBase* secondObstacle() {
    return CurrentBattle::location().obstacleManagerInstance()->getSecondObstacle();
}

} // namespace

void StripTouchHandler::handle(const TouchEvent& event) {
    for (const Touch* touch : event.getTouches(&stage(), TouchPhase::Began)) {
        const Point point = touch->position;
        // A touch below the strip is skipped without ending the loop, so another finger on the
        // strip still counts.
        if (point.y > stripBottom())
            continue;
        // This leaves the whole event: after one touch has been used, the others in it are
        // ignored. In an encounter the first touch on the strip does the same, before any area is
        // tested.
        if (isEncounter(mScene.currentStateId()) || tapHero(point) || tapWordRow(point) || tapObstacle(point))
            return;
    }
}

// On desktop and web a click on the hero opens his sheet. Elsewhere a tap on him submits the word,
// and the sheet opens from the head area instead.
bool StripTouchHandler::tapHero(Point point) {
    if (Constants::isDesktopOrWeb()) {
        if (!isInside(point, heroArea()))
            return false;
        Utils::logInfo("Player clicked character in battle, so showing details dialog");
        showCharacterSheet();
        return true;
    }
    // While the submit button is disabled the tap is not used up here and goes on to the later
    // tests.
    if (isInside(point, heroArea()) && mScene.gameHud()->submitButton()->isEnabled()) {
        CurrentBattle::board().submitWordClickedCB();
        return true;
    }
    if (!isInside(point, CHARACTER_HEAD_AREA))
        return false;
    Utils::logInfo("Player clicked character head button in battle, so showing details dialog");
    showCharacterSheet();
    return true;
}

bool StripTouchHandler::tapWordRow(Point point) {
    TileBoard& board = CurrentBattle::board();
    const std::vector<WordTile*>& row = board.WordTiles();
    if (row.empty())
        return false;

    const WordTile& first = *row.front();
    const int left = toInt(first.x());
    const int top = toInt(first.y());
    // The width also stands for the height, as the tiles are taken to be square.
    if (point.x < left || point.y < top || point.y > toInt(top + first.width()))
        return false;
    // Assumes that the letters stand side by side, each as wide as the first. With the row
    // starting at 100 and tiles 40 wide, a tap at 185 gives 85 / 40 and so index 2.
    const int index = toInt((point.x - left) / first.width());
    // Right of the last letter the touch is still free for an obstacle.
    if (index >= std::ssize(row))
        return false;
    // A letter that can't be clicked still uses up the touch, so that it doesn't reach an enemy
    // underneath.
    if (row[static_cast<std::size_t>(index)]->Clickable)
        board.onCurrentWordLetterClicked(index);
    return true;
}

bool StripTouchHandler::tapObstacle(Point point) {
    const GameLocation& location = CurrentBattle::location();
    // The stored areas don't move with the obstacles, so they count only while the hero stands
    // still.
    if (location.PlayerWalking || !location.EncounteredFirstObstacle)
        return false;
    if (isInside(point, mCurObstacleClickRect))
        return mScene.checkAndShowEnemyInfoCallout(Globals::CurObstacle);
    // The second obstacle is asked for again because it may have changed since its area was
    // stored.
    return secondObstacle() && mNextObstacleClickRect && isInside(point, *mNextObstacleClickRect) &&
           mScene.checkAndShowEnemyInfoCallout(secondObstacle(), CalloutSide::Left);
}

void StripTouchHandler::adjustEnemyClickRect(const ObstacleBase& obstacle) {
    mCurObstacleClickRect = areaOf(obstacle);
    const ObstacleBase* next = secondObstacle();
    // Anything but an enemy clears the area, or the one stored at an earlier meeting would stay
    // tappable.
    mNextObstacleClickRect = next && next->isEnemyType() ? std::optional(areaOf(*next)) : std::nullopt;
}

void StripTouchHandler::showCharacterSheet() {
    playSound("menu_open");
    const int characterId = Globals::PlayerData->ActiveGameSave->EquippedPremiumItems.EquippedCharacter;
    const DefPremiumItem& character = Globals::GameData->getPremiumItemDefCharacterByIdForType(characterId);
    ModalDialogManager::getInstance().showDialog(make<DialogCharacterDetails>(character, false), true,
                                                 PopupTweenType::GROW);
    CurrentBattle::heroSprite().pauseAnimation(true);
}

} // namespace runevale
