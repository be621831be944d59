/*
 * Settles a finished battle in two steps. Entering locks the controls, reports leaderboard totals
 * and, in story mode, records the star; when the countdown has run out, update() calls endBattle()
 * once and leaves for the null state. Popups are queued in a fixed order: comic or failure text,
 * then quests, book experience and the second boss text, with the results screens after the last
 * of them. The star has to be recorded before endBattle(), because the first-finish reward reads
 * the completion count.
 */
#include "game/states/StateGameOver.h"

#include "Constants.h"
#include "GlobalAccess.h"
#include "Localize.h"
#include "PlaySound.h"
#include "analytics/flox/FloxLog.h"
#include "framework/gameCenter/GameCenterLeaderboardType.h"
#include "framework/gameCenter/GameCenterManagerBase.h"
#include "framework/ui/NotificationManager.h"
#include "framework/ui/PopupManager.h"
#include "game/CurrentBattle.h"
#include "game/GameSettings.h"
#include "game/defs/DefStage.h"
#include "game/location/ObstacleBase.h"
#include "game/location/PlayerSprite.h"
#include "game/scenes/game/BattleRecords.h"
#include "game/scenes/game/SceneGame.h"
#include "game/states/StageStars.h"
#include "game/states/StageUnlocks.h"
#include "game/ui/battle/CmpGameHud.h"
#include "game/ui/popups/PopupAwardBookXp.h"
#include "game/ui/popups/PopupComic.h"
#include "game/ui/popups/PopupDataComic.h"
#include "game/ui/popups/PopupQuestCompletion.h"
#include "game/ui/popups/PopupShowTextInfo.h"

namespace runevale {
namespace {

using enum GameStatType;
using Leaderboard = GameCenterLeaderboardType;

constexpr double WIN_POSE_SECONDS = 1.05;
// The test against this is strict, so exactly 0.5 earned brings no popup.
constexpr double MIN_BOOK_XP_TO_AWARD = 0.5;
constexpr int FINAL_COMIC_ID = 7;
constexpr PopupTweenType SLIDE_IN = PopupTweenType::SLIDE_RIGHT_TO_LEFT;

// These totals go out after each battle, whatever it added to them; reportLeaderboards() sends the
// others on conditions of their own.
constexpr std::pair<GameStatType, const char*> ALWAYS_REPORTED[] = {
    {ENEMIES_KILLED, Leaderboard::TOTAL_MONSTERS_DEFEATED}, {WORDS_PLAYED, Leaderboard::TOTAL_WORDS_SPELLED},
    {DAMAGE_DEALT, Leaderboard::TOTAL_DAMAGE_DEALT},        {PLAY_TIME, Leaderboard::TOTAL_PLAY_TIME},
    {LETTERS_USED, Leaderboard::TOTAL_LETTERS_USED},
};

void reportLeaderboards(const SceneGame& scene) {
    for (const auto& [stat, leaderboard] : ALWAYS_REPORTED)
        BattleRecords::reportTotal(stat, leaderboard);
    // Chests and crystals are reported only if the scene counted some, so a battle without them
    // sends nothing for them.
    if (scene.Stats.readValue(TREASURE_CHESTS_OPENED) > 0)
        BattleRecords::reportTotal(TREASURE_CHESTS_OPENED, Leaderboard::TOTAL_CHESTS_OPENED);
    if (scene.Stats.readValue(CRYSTALS_USED) > 0)
        BattleRecords::reportTotal(CRYSTALS_USED, Leaderboard::TOTAL_CRYSTALS_USED);

    // The flag remembers that this save has sent its longest word. With a stored length of 7 and
    // the flag unset, the report goes out even if this battle set no record; from then on only a
    // new record sends it.
    const bool neverReported =
        !activeSave().flagIsSet(FlagType::LONGEST_WORD_SUBMITTED) && activeSave().StatsData.readValue(LONGEST_WORD) > 0;
    if (scene.BeatPreviousLongestWord || neverReported) {
        activeSave().setFlag(FlagType::LONGEST_WORD_SUBMITTED);
        BattleRecords::reportTotal(LONGEST_WORD, Leaderboard::LONGEST_WORD);
    }
    if (scene.BeatPreviousHighestWordDamage)
        BattleRecords::reportTotal(HIGHEST_WORD_DAMAGE, Leaderboard::HIGHEST_WORD_DAMAGE);
}

void queueText(const char* token, bool centered) {
    PopupManager::getInstance().enqueue<PopupShowTextInfo>(
        std::make_shared<PopupDataShowTextInfo>(Localize(token), SLIDE_IN, centered), true);
}

void queueComic(int comicId) {
    PopupManager::getInstance().enqueue<PopupComic>(std::make_shared<PopupDataComic>(comicId, true, SLIDE_IN), true,
                                                    PopupManager::DEFAULT_OVERLAY_ALPHA, true, true);
}

// Pays out only when the count is exactly 1, so a repeated finish gives nothing. The finish must
// already be recorded, since a count of 0 returns as well.
void rewardFirstFinish(const DefStage& stage, StageStarType star) {
    if (stage.stageData().numTimesCompleted(star) != 1)
        return;
    if (star == StageStarType::FINISH_STAGE) {
        StageUnlocks::apply(stage.SpecialUnlocks);
        // An id of 0 means the stage has no comic.
        if (stage.ComicId != 0)
            queueComic(stage.ComicId);
    } else if (star == StageStarType::PLATINUM && activeSave().flagIsSet(FlagType::ALL_STARS_EARNED)) {
        // Needs a first platinum on this stage and the all-stars flag together, so a platinum
        // earned while stars are still open shows no comic.
        queueComic(FINAL_COMIC_ID);
    }
}

// A failed time limit is explained only if the clock ran out: a hero who falls with 12 seconds
// left gets no text here. A plain finish star has no failure text at all.
void explainFailure(StageStarType star, const SceneGame& scene) {
    if (star == StageStarType::TIME_LIMIT && scene.timeRemainingS() <= 0) {
        playSound("treasure_minigame_wrong_guess");
        queueText("stage_time_limit_failed", true);
    } else if (star == StageStarType::CHALLENGE) {
        queueText("stage_challenge_failed", true);
    } else if (star == StageStarType::PLATINUM) {
        queueText("stage_platinum_star_failed", true);
    }
}

void queueQuestsAndBooks(const GameSettings& settings, SceneGame& scene) {
    PopupManager& popups = PopupManager::getInstance();
    if (settings.HasQuests && activeSave().numActiveQuestsCurrentlyCompleted() > 0)
        popups.enqueue<PopupQuestCompletion>(std::make_shared<PopupDataBase>(SLIDE_IN), true);
    if (Globals::PlayerData->numBooksEquipped() > 0 && scene.bookXpEarned() > MIN_BOOK_XP_TO_AWARD) {
        popups.enqueue<PopupAwardBookXp>(std::make_shared<PopupDataBase>(SLIDE_IN), true);
        // The popup grants nothing when every book is at its highest level, and then nothing is owed either.
        scene.setBookXpOwed(Globals::PlayerData->anyEquippedBookCanLearn());
    }
}

void leaveStoryBattle(const GameSettings& settings, const SceneGame& scene) {
    if (scene.showSecondBossPopup()) {
        queueText("boss_2_area_1_defeated", false);
        activeSave().setFlag(FlagType::SHOWED_AREA_1_BOSS_2_POPUP);
    }
    Globals::GoToAreaMapScreen = true;
    Globals::StoryDifficultyDefIdForMap = settings.Difficulty;
}

// With nothing queued there is no popup whose closing could lead on, so the results open directly.
// Otherwise they wait for the queue to empty.
void showPopupsThenResults(SceneGame& scene) {
    PopupManager& popups = PopupManager::getInstance();
    if (popups.queueLength() == 0)
        return scene.showGameOverScreens();
    popups.show();
    popups.setOnQueueEmptiedCB({&scene, &SceneGame::showGameOverScreens});
}

void endBattle() {
    SceneGame& scene = CurrentBattle::scene();
    const GameSettings& settings = *Globals::CurrentGameSettings;
    const bool isStory = settings.GameMode == GameModeType::STORY;

    Globals::PlayerData->modifyStat(NUM_GAMES_PLAYED, 1);
    scene.gameOver();
    CurrentBattle::hud().gameOver();
    // The battle can end with no obstacle present, hence the null test.
    if (Globals::CurObstacle)
        Globals::CurObstacle->showExtras(false);

    if (isStory && settings.FinishedStage)
        rewardFirstFinish(*settings.StageDef, settings.StarType);
    else if (isStory)
        explainFailure(settings.StarType, scene);
    queueQuestsAndBooks(settings, scene);
    Globals::PlayerData->checkAndUnlockDifficulty();
    if (isStory)
        leaveStoryBattle(settings, scene);

    Globals::GameCenterMgr->syncAllAchievements();
    CurrentBattle::heroSprite().playerLowOnHealthFlash(false);
    // Has to follow all the queueing above, because the queue length is tested only once.
    showPopupsThenResults(scene);
    NotificationManager::getInstance().showNotifications();
}

} // namespace

StateType StateGameOver::enter() {
    SceneGame& scene = CurrentBattle::scene();
    CurrentBattle::hud().enableControls(false);
    scene.lockInput();
    reportLeaderboards(scene);

    GameSettings& settings = *Globals::CurrentGameSettings;
    // Stands before the story check so that a loss in the other modes keeps its statistics too.
    if (!settings.FinishedStage)
        scene.copyStatsAtLossUnlessCopied();
    // Without a star to settle, the countdown keeps the 0 from reset(), and update() has no pose
    // to wait for.
    if (settings.GameMode != GameModeType::STORY)
        return StateType::NO_CHANGE;
    StageStars stars(settings);
    if (settings.FinishedStage) {
        CurrentBattle::heroSprite().playAnimation(PlayerAnimationType::WIN);
        // Only a story win restarts the countdown, so endBattle() comes 1.05 seconds later; a
        // story loss keeps the 0 as well.
        mTimer.start(WIN_POSE_SECONDS);
        stars.recordFinish(scene.score(), scene.finishedStarElapsedTimeS());
    } else {
        stars.recordFailure();
    }
    return StateType::NO_CHANGE;
}

StateType StateGameOver::update(double elapsed) {
    if (!mTimer.reaches(elapsed))
        return StateType::NO_CHANGE;
    endBattle();
    return StateType::NULL_STATE;
}

} // namespace runevale
