/*
 * Books the result of a story battle for the one star it was played for. recordFinish updates the
 * statistics and the record that belongs to the star, awards the star if it is still open and in
 * time, and only then counts the completion and logs it. Lasting values go into the stage's
 * progress and the profile, while mSettings receives what is new about this battle, such as a
 * fresh star or a beaten record. A failure is merely logged.
 */
#include "game/states/StageStars.h"

#include "Constants.h"
#include "GlobalAccess.h"
#include "Utils.h"
#include "analytics/flox/FloxLog.h"
#include "framework/DefDataManager.h"
#include "framework/gameCenter/GameCenterLeaderboardType.h"
#include "framework/gameCenter/GameCenterManagerBase.h"
#include "game/GameSettings.h"
#include "game/Player.h"
#include "game/scenes/game/BattleRecords.h"
#include "game/ui/tutorials/MortlinTutorialType.h"

#include <cmath>
#include <fmt/format.h>

namespace runevale {
namespace {

using enum StageStarType;

constexpr int STAGE_TO_SHOW_PREMIUM_SHOP = 5;
// Hit points are real numbers, so "one" and "full" need some slack.
constexpr double ONE_HP_AT_MOST = 1.5;
constexpr double FULL_HP_TOLERANCE = 0.1;

// Only the time-limit star reports its seconds. A battle without a star logs nothing.
void logCompletion(StageStarType star, const DefStage& stage, const DataStage& progress, int seconds) {
    switch (star) {
    case FINISH_STAGE: return FloxLog::logCustomStageCompleteStar1(stage, progress);
    case TIME_LIMIT: return FloxLog::logCustomStageCompleteStar2(stage, progress, seconds);
    case CHALLENGE: return FloxLog::logCustomStageCompleteStar3(stage, progress);
    case PLATINUM: return FloxLog::logCustomStageCompleteStar4(stage, progress);
    case NONE: return;
    }
}

void logFailure(StageStarType star, const DefStage& stage, const DataStage& progress) {
    switch (star) {
    case FINISH_STAGE: return FloxLog::logCustomStageFailedStar1(stage, progress);
    case TIME_LIMIT: return FloxLog::logCustomStageFailedStar2(stage, progress);
    case CHALLENGE: return FloxLog::logCustomStageFailedStar3(stage, progress);
    case PLATINUM: return FloxLog::logCustomStageFailedStar4(stage, progress);
    case NONE: return;
    }
}

} // namespace

// StageDef must be set, and the settings and the stage must outlive this object, which holds
// references to them. mStage is declared before mProgress and is therefore ready when the latter
// is bound.
StageStars::StageStars(GameSettings& settings)
    : mSettings(settings), mStage(*settings.StageDef), mProgress(mStage.stageData()) {}

// The finishing star keeps a high score and the time-limit star a best time; the other stars have
// no record of their own.
void StageStars::recordFinish(int score, int seconds) {
    const StageStarType star = mSettings.StarType;
    if (mStage.stageType() == StageType::MINIBOSS)
        profile().ActiveGameSave->markTutorialAsViewed(MortlinTutorialType::MINIBOSS_POTION);
    recordHeroHealth();
    if (star == FINISH_STAGE)
        recordScore(score);
    else if (star == TIME_LIMIT)
        recordTime(seconds);

    // The last blow may land after the clock has run out, which finishes the stage but earns nothing.
    const bool tooLate = star == TIME_LIMIT && seconds > mStage.actualTimeLimitS();
    // The limit itself is still in time: with a limit of 90, a finish at 90 earns the star and one
    // at 91 doesn't. A star already earned is not awarded again.
    if (!mProgress.starEarned(star) && !tooLate)
        earnStar(seconds);

    // Replays and late finishes count too. The number is raised before the logging below, so that
    // the progress passed there includes this battle.
    const int timesCompleted = ++mProgress.numTimesCompleted(star);
    // After a first finish the map shows the stage that has just opened.
    if (star != FINISH_STAGE || timesCompleted > 1)
        Globals::StageDefIdToMakeVisibleOnMap = mStage.DefId;
    if (Constants::LOG_ANALYTICS)
        logCompletion(star, mStage, mProgress, seconds);
    // Runs after each platinum finish, not just the one that earned the star.
    if (star == PLATINUM)
        profile().checkAndUnlockFinalComic();
}

void StageStars::recordFailure() const {
    if (Constants::LOG_ANALYTICS)
        logFailure(mSettings.StarType, mStage, mProgress);
}

// Reads the live hero, so it has to run before his hit points are changed for another battle.
void StageStars::recordHeroHealth() const {
    const Player& hero = *Globals::PlayerInstance;
    // 1.4 hit points count as one, 1.6 don't.
    if (hero.CurHp <= ONE_HP_AT_MOST)
        profile().modifyStat(GameStatType::STAGES_BEAT_ONE_HP_REMAINING, 1);
    // 99.95 of 100 is full, 99.8 is not.
    if (std::abs(hero.MaxHp - hero.CurHp) <= FULL_HP_TOLERANCE)
        profile().modifyStat(GameStatType::NUM_STAGES_FINISHED_FULL_HP, 1);
}

void StageStars::recordScore(int score) {
    // Kept even when it is no record.
    mSettings.Score = score;
    // Equalling the high score is not a record.
    if (score <= mProgress.HighScore)
        return;
    Utils::logInfo(fmt::format(
        "StateGameOver - player played stage def ID {} and beat previous high score of {} with a new score of {}",
        mStage.DefId, mProgress.HighScore, score));
    mSettings.NewHighScore = true;
    mProgress.HighScore = score;

    // Asked for after HighScore has been written, so that the total can take in the new score.
    const int total = profile().ActiveGameSave->getTotalScoreForDifficulty(mStage.StoryDifficultyDefId);
    Utils::logInfo(fmt::format("Reporting total difficulty score of [{} points] to GameCenter", total));
    Globals::GameCenterMgr->reportScoreForCategory(
        total,
        Globals::GameData->getStoryDifficultyDef(mStage.StoryDifficultyDefId).gameCenterLeaderboardNameHighScore());
}

// Lower is better here, so a stage without a time needs a high BestTimeS: at 0 no time could ever
// beat it. This runs before the limit is checked, and a late finish can set a best time as well.
void StageStars::recordTime(int seconds) {
    if (seconds >= mProgress.BestTimeS)
        return;
    Utils::logInfo(fmt::format("StateGameOver - player played stage def ID {} for time-limit star and beat previous "
                               "best time of {} seconds with a new best time of {} seconds",
                               mStage.DefId, mProgress.BestTimeS, seconds));
    mSettings.NewBestTime = true;
    mProgress.BestTimeS = seconds;
}

// Expects a star that is not yet earned, which recordFinish checks; a second call would count it
// twice in the statistics.
void StageStars::earnStar(int seconds) {
    const StageStarType star = mSettings.StarType;
    // A star that has been earned is worth nothing, so its gems are read first.
    mSettings.StoryGemsEarnedFromStar = mStage.getGemsRewarded(star);
    mSettings.StarJustEarned = true;
    mProgress.setStarEarned(star);
    // Platinum stars have a counter and a leaderboard of their own and are not added to the
    // ordinary stars.
    const GameStatType counter = star == PLATINUM ? GameStatType::PLATINUM_STARS_EARNED : GameStatType::STARS_EARNED;
    profile().modifyStat(counter, 1);

    if (star == TIME_LIMIT) {
        Utils::logInfo(fmt::format("StageGameOver - player earned the time-limit star for a time of {} seconds, needed "
                                   "to beat time of {} seconds",
                                   seconds, mStage.actualTimeLimitS()));
    } else {
        const char* name = star == FINISH_STAGE ? "'finish stage' star for beating"
                           : star == CHALLENGE  ? "challenge star for"
                                                : "platinum star for";
        Utils::logInfo(fmt::format("StageGameOver - player earned the {} stage {} in difficulty {}", name,
                                   mStage.StageNumber, mStage.StoryDifficultyDefId));
    }
    // Being part of earning the star, this happens at the first finish only; replays open nothing.
    if (star == FINISH_STAGE)
        openWhatFollows();
    // Comes after modifyStat, so the counter already includes this star.
    BattleRecords::reportTotal(counter, star == PLATINUM ? GameCenterLeaderboardType::TOTAL_CRYSTAL_STARS_EARNED
                                                         : GameCenterLeaderboardType::TOTAL_STARS_EARNED);
}

// Opens the extras tied to particular stages and then the stages that follow this one.
void StageStars::openWhatFollows() {
    if (mStage.DefId == STAGE_TO_SHOW_PREMIUM_SHOP) {
        // The flag belongs to the active save, whereas expert mode below is unlocked for the
        // profile.
        profile().ActiveGameSave->setFlag(FlagType::FAR_ENOUGH_TO_SHOW_PREMIUM_SHOP);
    } else if (mStage.DefId == Constants::STAGE_TO_UNLOCK_EXPERT_MODE && !profile().expertModeAllowed()) {
        Utils::logInfo(fmt::format("StateGameOver - player just finished stage {} star 1, so unlocking expert mode!",
                                   mStage.DefId));
        profile().unlockExpertMode();
        // Set only if expert mode was not allowed before, so that it marks a real change.
        mSettings.ExpertModeJustUnlocked = true;
    }
    // A stage that is already open simply stays open.
    for (const int id : mStage.stageDefIdsUnlocked()) {
        Globals::GameData->getStageDef(id).stageData().IsUnlocked = true;
        Utils::logInfo(fmt::format("StateGameOver - player finished stage def ID {} and has unlocked stage def ID {}",
                                   mStage.DefId, id));
    }
}

} // namespace runevale
