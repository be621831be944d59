#pragma once

namespace runevale {

class CmpGameHud;
class GameLocation;
class ObstacleBase;
class PlayerSprite;
class SceneGame;
class TileBoard;
enum class ObstacleType : int;

/// How the states, the hero, the settings and the game-data records reach the running battle.
class CurrentBattle {
public:
    /// The battle scene exists and has built its location, its board and its HUD.
    static bool exists();
    static bool facingEnemy();
    /// The settings' difficulty, until the battle moves on to a higher one.
    static int difficulty();
    /// Also true while the hero is still walking towards it.
    static bool facing(ObstacleType type);

    // Each throws an Error when there is no battle.
    static SceneGame& scene();
    static CmpGameHud& hud();
    static GameLocation& location();
    static TileBoard& board();
    static PlayerSprite& heroSprite();
    static ObstacleBase& obstacle();
};

} // namespace runevale
