#pragma once

#include "Common.h"
#include "game/ui/battle/CmpEnemyFacts.h"

namespace runevale {

class ObstacleBase;

/// The content of the callout that tells about an enemy. The next touch anywhere closes it.
class CmpEnemyInfo : public CmpEnemyFacts {
public:
    static constexpr int TOTAL_WIDTH = 190;
    static constexpr int TEXT_START_X = 10;

    /// `obstacle` must be an enemy. It looks the same whoever asked for it.
    explicit CmpEnemyInfo(ObstacleBase* obstacle, bool playerTriggered = false);

protected:
    void onDispose() override;

private:
    void stageTouchCB(TouchEvent& event);
};

} // namespace runevale
