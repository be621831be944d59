#pragma once

#include "Common.h"
#include "engine/controls/Control.h"

namespace runevale {

class CmpEnemyFacts;
class ObstacleBase;
class ObstacleEnemy;

/// The desktop layout's panel about the enemy or the gem pile that the hero faces.
class CmpEnemyInfoPanel : public Control {
public:
    static constexpr int COMPONENT_WIDTH = 125;

    CmpEnemyInfoPanel();

    /// Null, or an obstacle of any other kind, empties the panel.
    void setObstacle(ObstacleBase* obstacle);
    void updateHp();

private:
    void fitContent();

    Ref<CmpEnemyFacts> mContent;
    WeakRef<ObstacleEnemy> mEnemy;
};

} // namespace runevale
