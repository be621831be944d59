#pragma once

#include "Common.h"
#include "engine/display/Sprite.h"

namespace runevale {

class CmpGameHud;
class GameLocation;

/// The battle scene.
class SceneGame : public Sprite {
public:
    /// Both are null until the scene has loaded its assets and built the battle.
    CmpGameHud* gameHud() const;
    GameLocation* gameLocationInstance() const;
    int currentDifficulty() const;
};

} // namespace runevale
