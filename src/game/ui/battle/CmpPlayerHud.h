#pragma once

#include "Common.h"
#include "engine/controls/Control.h"

namespace runevale {

class CmpCountingLabel;
class DefStage;
class ProgressBarHorizontal;

/// The read-outs along the top of a battle: hit points, gems, kills, score, and the clock or the challenge. An
/// operation on a read-out that this battle does not show does nothing.
class CmpPlayerHud : public Control {
public:
    static constexpr int MIN_GEMS_FOR_TWEENING = 101;

    explicit CmpPlayerHud(bool hasEnemyProgressBar);

    void updatePlayerHp(double delta);
    // What the enemy's next action will take off, for a hero who can foresee it.
    void recalculateDamagePreview();
    void clearDamagePreview();
    void updateDamagePreview();

    /// The hero's gems have already changed by `delta`.
    void updateGemLabel(int delta);
    /// Also takes the gems from the hero.
    void spendGems(int amount);
    void updateSkullLabel();
    void updateScoreLabel(int score, int delta);

    void updateTimeRemainingLabel(int timeRemainingS);
    void setTimeRemainingColor(bool timeIsRed);
    void setRemainingTimeGreen();
    void setChallengeDescriptionTextRed();
    void setChallengeDescriptionTextGreen();
    void updateChallengeProgress();

    Image* playerHeadIcon() const { return mPlayerHeadIcon; }
    ProgressBarHorizontal* playerHpBar() const { return mPlayerHpBar; }
    Image* gemIcon() const { return mGemIcon; }
    // Each is null in a battle that does not show it.
    Image* skullIcon() const { return mSkullIcon; }
    Image* clockIcon() const { return mClockIcon; }
    Label* scoreLabel() const;
    Label* challengeLabel() const { return mChallengeLabel; }
    ProgressBarHorizontal* challengeProgressBar() const { return mChallengeProgressBar; }
    bool showChallengeInfo() const { return mChallengeLabel != nullptr; }

private:
    Ref<Image> addIcon(std::string_view picture);
    void createHpBar();
    void createCounters();
    void layOutCounter(Image& icon, Label& label, double right, double width);
    void createScore(bool hasEnemyProgressBar);
    /// Whether a place under the enemy bar lies where the tallest figures stand when the hero meets them.
    static bool meetsTheFigures(const Rect& place);
    void createClock(const DefStage& stageDef);
    void createChallenge(const DefStage& stageDef, bool withBar);
    void layOutGoal(std::initializer_list<DisplayObject*> parts);
    void showGems(int from, int delta);

    Ref<Image> mPlayerHeadIcon;
    Ref<ProgressBarHorizontal> mPlayerHpBar;
    Ref<Image> mGemIcon;
    Ref<CmpCountingLabel> mGemLabel;
    Ref<Image> mSkullIcon;
    Ref<Label> mSkullLabel;
    Ref<CmpCountingLabel> mScoreLabel;
    Ref<Image> mClockIcon;
    Ref<Label> mTimeLabel;
    Ref<Label> mChallengeLabel;
    Ref<ProgressBarHorizontal> mChallengeProgressBar;
    Ref<Image> mCheckMark;
    int mPreviewDamage = 0;
};

} // namespace runevale
