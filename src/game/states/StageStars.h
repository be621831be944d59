#pragma once

namespace runevale {

class DefStage;
class GameSettings;
struct DataStage;

/// Writes the outcome of a story battle into the stage's progress: its star, its records and the stages it opens.
class StageStars {
public:
    explicit StageStars(GameSettings& settings);

    /// `seconds` is the playing time at the last enemy's death.
    void recordFinish(int score, int seconds);
    void recordFailure() const;

private:
    void recordHeroHealth() const;
    void recordScore(int score);
    void recordTime(int seconds);
    void earnStar(int seconds);
    void openWhatFollows();
    /// Counted from 1, as the analytics count them.

    GameSettings& mSettings;
    const DefStage& mStage;
    DataStage& mProgress;
};

} // namespace runevale
