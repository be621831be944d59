#pragma once

#include "Common.h"
#include "engine/controls/Control.h"

#include <array>
#include <vector>

namespace runevale {

class ObstacleBase;
class ValueModifiedNotifier;

/// A fixed pool of floating numbers. Damage shows at once; everything else waits its turn, so that texts that start
/// from the same point stay readable.
class ValueModifiedNotifiersManager : public Control {
public:
    static constexpr int NOTIFIER_POOL_SIZE = 8;

    ValueModifiedNotifiersManager();

    void calculateStartPositions();
    void updateEnemyNotifierStartPosition(const ObstacleBase* obstacle);
    /// The next in strict rotation, taken from whatever it was still doing.
    ValueModifiedNotifier* getNotifier();
    void queueNotifier(ValueModifiedNotifier* notifier) { mQueue.push_back(notifier); }
    void showNotifier(ValueModifiedNotifier* notifier);
    void update(double elapsed);

protected:
    void onDispose() override;

private:
    void launch(ValueModifiedNotifier* notifier, Point start);

    std::array<Ref<ValueModifiedNotifier>, NOTIFIER_POOL_SIZE> mPool;
    std::size_t mNextIndex = 0;
    std::vector<ValueModifiedNotifier*> mQueue;
    std::vector<ValueModifiedNotifier*> mInFlight;
    double mQueueCountdownS = 0;
    Point mPlayerStart;
    Point mEnemyStart;
};

} // namespace runevale
