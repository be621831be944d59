#pragma once

#include "Common.h"
#include "engine/display/Sprite.h"
#include "game/data/DataStats.h"

namespace runevale {

class CmpGameHud;
class GameLocation;

/// The battle scene.
class SceneGame : public Sprite {
public:
    /// The statistics of this battle alone.
    DataStats Stats;

    /// Both are null until the scene has loaded its assets and built the battle.
    CmpGameHud* gameHud() const;
    GameLocation* gameLocationInstance() const;
    int currentDifficulty() const;
    /// A boss of this difficulty has fallen for the first time.
    bool unlockNextDifficulty() const;
};

} // namespace runevale
