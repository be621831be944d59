#pragma once

#include "Common.h"

#include <limits>

namespace runevale {

class DefStage;
enum class StageStarType : int;

/// A slot's progress on one story stage. Stars 1 to 4 are finish, time limit, challenge and platinum.
struct DataStage {
    static constexpr int NO_BEST_TIME = std::numeric_limits<int>::max();

    int StageDefId = 0;
    bool IsUnlocked = false;
    int HighScore = 0;
    int BestTimeS = NO_BEST_TIME;
    bool StarFinishedStageEarned = false;
    bool StarTimeLimitEarned = false;
    bool StarChallengeEarned = false;
    bool StarPlatinumEarned = false;
    int NumAttemptsBeforeCompletingStar1 = 0;
    int NumAttemptsBeforeCompletingStar2 = 0;
    int NumAttemptsBeforeCompletingStar3 = 0;
    int NumAttemptsBeforeCompletingStar4 = 0;
    int NumTimesPlayed = 0;
    int NumTimesCompletedStar1 = 0;
    int NumTimesCompletedStar2 = 0;
    int NumTimesCompletedStar3 = 0;
    int NumTimesCompletedStar4 = 0;
    int MostEnemiesKilled = 0;

    static const FieldTable<DataStage>& fields();

    void init(int stageDefId, bool isUnlocked);

    const DefStage& stageDef() const;
    /// The stars earned without the platinum one, 0 to 3.
    int normalStarsEarned() const;
    int starsEarned() const;
    /// False for anything that is not one of the four stars.
    bool starEarned(StageStarType star) const;
    bool optionalStarModesAvailable() const { return StarFinishedStageEarned; }

    // The numbered fields by star, which must be one of the four.
    void setStarEarned(StageStarType star);
    int& numAttemptsBeforeCompleting(StageStarType star);
    int& numTimesCompleted(StageStarType star);
};

} // namespace runevale
