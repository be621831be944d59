#pragma once

#include "Common.h"
#include "engine/display/Sprite.h"

namespace runevale {

class LocationAnimationManager;
class PlayerSprite;
class TileBoard;

/// The top strip of the battle screen with everything on it, and the letter board below.
class GameLocation : public Sprite {
public:
    PlayerSprite* playerSpriteInstance() const;
    LocationAnimationManager* animationManager() const;
    TileBoard* tileBoardInstance() const;
};

} // namespace runevale
