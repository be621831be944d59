/*
 * Turns the global pointers to the scene and the obstacle into references that can be used without
 * a null check. scene() throws unless the scene, its HUD, its location and its board all exist;
 * hud(), location() and board() go through it and so may dereference at once. The obstacle has its
 * own pointer and its own check.
 */
#include "game/CurrentBattle.h"

#include "Globals.h"
#include "engine/data/Error.h"
#include "game/GameSettings.h"
#include "game/location/GameLocation.h"
#include "game/location/ObstacleBase.h"
#include "game/scenes/game/SceneGame.h"

namespace runevale {

SceneGame& CurrentBattle::scene() {
    if (!exists())
        throw Error("Something that needs a battle was used outside one");
    return *Globals::GameSceneInstance;
}

bool CurrentBattle::exists() {
    SceneGame* scene = Globals::GameSceneInstance;
    // The tests run from the scene inwards, since each part is reached through the one before it.
    return scene && scene->gameHud() && scene->gameLocationInstance() &&
           scene->gameLocationInstance()->tileBoardInstance();
}

bool CurrentBattle::facingEnemy() {
    return Globals::CurObstacle && Globals::CurObstacle->isEnemyType();
}

bool CurrentBattle::facing(ObstacleType type) {
    return Globals::CurObstacle && Globals::CurObstacle->curObstacleType() == type;
}

CmpGameHud& CurrentBattle::hud() {
    return *scene().gameHud();
}

GameLocation& CurrentBattle::location() {
    return *scene().gameLocationInstance();
}

TileBoard& CurrentBattle::board() {
    return *location().tileBoardInstance();
}

PlayerSprite& CurrentBattle::heroSprite() {
    return *location().playerSpriteInstance();
}

ObstacleBase& CurrentBattle::obstacle() {
    if (!Globals::CurObstacle)
        throw Error("Something that needs an obstacle was used where there is none");
    return *Globals::CurObstacle;
}

int CurrentBattle::difficulty() {
    SceneGame* scene = Globals::GameSceneInstance;
    // Needs the scene alone and not exists(), so it also answers while the battle's parts are
    // still being built.
    return scene ? scene->currentDifficulty() : Globals::CurrentGameSettings->Difficulty;
}

} // namespace runevale
