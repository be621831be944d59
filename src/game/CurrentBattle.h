#pragma once

namespace runevale {

class CmpGameHud;
class GameLocation;
class TileBoard;

/// How the hero, the settings and the game-data records reach the running battle.
class CurrentBattle {
public:
    /// The battle scene exists and has built its location, its board and its HUD.
    static bool exists();
    static bool facingEnemy();
    /// The settings' difficulty, until the battle moves on to a higher one.
    static int difficulty();

    // Each throws an Error when there is no battle.
    static CmpGameHud& hud();
    static GameLocation& location();
    static TileBoard& board();
};

} // namespace runevale
