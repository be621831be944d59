#pragma once

#include "Common.h"
#include "engine/core/Geometry.h"

#include <optional>

namespace runevale {

class ObstacleBase;
class SceneGame;

/// What a touch on the walking strip does: the hero, his portrait, the word row and the enemies can be tapped, though
/// none of them takes touches itself.
class StripTouchHandler {
public:
    explicit StripTouchHandler(SceneGame& scene) : mScene(scene) {}

    void handle(const TouchEvent& event);
    /// Takes the tap areas of an enemy just met and of the enemy behind it, if there is one.
    void adjustEnemyClickRect(const ObstacleBase& obstacle);

private:
    // Each returns whether it has used the touch up.
    bool tapHero(Point point);
    bool tapWordRow(Point point);
    bool tapObstacle(Point point);
    void showCharacterSheet();

    SceneGame& mScene;
    Rect mCurObstacleClickRect;
    std::optional<Rect> mNextObstacleClickRect;
};

} // namespace runevale
