/*
 * Lays out the player's strip over the battle: hit points, gem and kill counters, score, and a
 * goal such as a clock or a challenge. The constructor decides from the game settings which parts
 * exist; the others stay null, so methods for optional parts check for them first. Positions are
 * settled at construction, partly by testing whether a read-out would cover the fighting figures.
 * Later calls change texts, colours, bar values and the check mark's visibility.
 */
#include "game/ui/battle/CmpPlayerHud.h"

#include "Constants.h"
#include "Globals.h"
#include "LayoutConstants.h"
#include "Utils.h"
#include "engine/data/Numbers.h"
#include "engine/display/NineSliceImage.h"
#include "framework/DefDataManager.h"
#include "framework/PlayerDataManager.h"
#include "framework/ui/UiTheme.h"
#include "game/GameSettings.h"
#include "game/Player.h"
#include "game/PremiumItemTypeName.h"
#include "game/location/ObstacleEnemy.h"
#include "game/scenes/game/SceneGame.h"
#include "game/ui/Pictures.h"
#include "game/ui/battle/CmpCountingLabel.h"
#include "game/ui/battle/CmpGameHud.h"
#include "game/ui/progressBars/ProgressBarHorizontal.h"

#include <algorithm>
#include <fmt/format.h>

namespace runevale {

namespace {

constexpr int MAX_HP_UPGRADE_ID = 1;
constexpr int MAX_WEAPON_LEVEL = 5;
constexpr double MIN_HP_BAR_WIDTH = 45;
constexpr double FULL_HP_BAR_WIDTH = 115;

constexpr Point HP_BAR_POSITION{36, 6};
/// The head hides the bar's left cap.
constexpr int HEAD_OVERLAP = 4;
constexpr int TOP_ROW_MIDDLE_Y = 15;
constexpr int GOAL_ROW_MIDDLE_Y = 36;
constexpr int SCORE_Y = 8;
constexpr int SCORE_Y_UNDER_ENEMY_BAR = 22;
/// Room for a score of seven digits.
constexpr double SCORE_WIDTH = 80;
constexpr int CHALLENGE_BAR_WIDTH = 85;
constexpr int GEM_COUNTER_WIDTH = 68;
constexpr int KILL_COUNTER_WIDTH = 58;
constexpr int GAP = 4;
constexpr int PLATE_HEIGHT = 20;
constexpr int PLATE_PADDING = 8;

/// The hit points of the equipped character with every upgrade and the best weapon for them.
int referenceMaxHp() {
    const DefDataManager& data = *Globals::GameData;
    double total = data.getEquippedCharacterDef().BaseHp;
    const DefUpgrade& upgrade = data.getUpgradeDef(MAX_HP_UPGRADE_ID);
    for (int level = 1; level <= upgrade.numAvailable(); ++level)
        total += upgrade.getStatValue(level);

    double bestWeapon = 0;
    // Weapons do not add up: just the best one counts, taken at MAX_WEAPON_LEVEL.
    for (const auto& [id, item] : data.getPremiumItemDefs())
        if (item.PremiumItemType == PremiumItemTypeName::CHAR_WEAPON && item.CharacterStat == "StatMaxHpBonus")
            bestWeapon = std::max(bestWeapon, item.getStatValue(MAX_WEAPON_LEVEL));
    return toInt(total + bestWeapon);
}

// The bar's length shows the hero's maximum against the reference: 100 of 200 gives 45 + 70 * 100
// / 200 = 80. A reference of zero or less takes the full width, which also avoids a division by
// zero.
int hpBarWidth(int maxHp) {
    const int reference = referenceMaxHp();
    if (reference <= 0)
        return toInt(FULL_HP_BAR_WIDTH);
    return toInt(MIN_HP_BAR_WIDTH + (FULL_HP_BAR_WIDTH - MIN_HP_BAR_WIDTH) * maxHp / reference);
}

// Centres the object on middleY by its present height, so its text or picture must be set already:
// 20 high on the row at 36 starts at y = 26.
void placeInRow(DisplayObject& object, double x, double middleY) {
    object.setPosition(toInt(x), toInt(middleY - object.height() / 2));
}

/// A dark ground that keeps a read-out legible over any scenery.
Ref<NineSliceImage> createPlate(double x, double width, double middleY) {
    constexpr double CAP = PLATE_HEIGHT / 2.0;
    Ref<NineSliceImage> plate =
        make<NineSliceImage>(battlePicture("hud_plate"), NineSliceImage::Borders{CAP, 0, CAP, 0}, width, PLATE_HEIGHT);
    placeInRow(*plate, x, middleY);
    return plate;
}

bool previewsDamage() {
    return Globals::PlayerInstance->StatPreviewDamageFromEnemy != 0;
}

} // namespace

CmpPlayerHud::CmpPlayerHud(bool hasEnemyProgressBar) {
    setTouchable(false);
    setSize(Constants::STAGE_WIDTH, Constants::STAGE_HEIGHT);
    createHpBar();
    // The counters come before the score, which may be placed against mGemIcon.
    createCounters();

    const GameSettings& settings = *Globals::CurrentGameSettings;
    if (settings.HasScoring)
        createScore(hasEnemyProgressBar);
    // At most one goal is made: the time limit first, then the challenge, then platinum.
    // layOutGoal() counts on this, as it sets the single mCheckMark.
    if (const DefStage* timed = settings.stageAtStar(StageStarType::TIME_LIMIT))
        createClock(*timed);
    else if (const DefStage* challenge = settings.stageAtStar(StageStarType::CHALLENGE))
        createChallenge(*challenge, challenge->gameStat().has_value());
    else if (const DefStage* platinum = settings.stageAtStar(StageStarType::PLATINUM))
        createChallenge(*platinum, false);
}

Ref<Image> CmpPlayerHud::addIcon(std::string_view picture) {
    return add<Image>(themePicture(picture));
}

void CmpPlayerHud::createHpBar() {
    const Player& hero = *Globals::PlayerInstance;
    mPlayerHpBar = add<ProgressBarHorizontal>(hero.CurHp, hero.MaxHp, ProgressBarSize::LARGE, ProgressBarFillColor::RED,
                                              hpBarWidth(hero.MaxHp), true, Globals::Theme->Atlas);
    mPlayerHpBar->setPosition(HP_BAR_POSITION.x, HP_BAR_POSITION.y);

    const int character = Globals::PlayerData->ActiveGameSave->EquippedPremiumItems.EquippedCharacter;
    mPlayerHeadIcon = addIcon(fmt::format("icon_character_head_{}", character));
    // Added after the bar, so the head is drawn over its left end. A head 30 wide goes to x = 10,
    // and one wider than 40 stays at 0 instead of leaving the stage.
    mPlayerHeadIcon->setX(std::max(HP_BAR_POSITION.x + HEAD_OVERLAP - mPlayerHeadIcon->width(), 0.0));
}

void CmpPlayerHud::createCounters() {
    mGemIcon = addIcon("icon_gem_large");
    mGemLabel = add<CmpCountingLabel>("DescriptionLabel");
    layOutCounter(*mGemIcon, *mGemLabel, Constants::STAGE_WIDTH - GAP, GEM_COUNTER_WIDTH);
    // Outside the arena the skull parts stay null, which updateSkullLabel() checks.
    if (Globals::CurrentGameSettings->GameMode != GameModeType::ARENA)
        return;
    mSkullIcon = addIcon("icon_skull_large");
    mSkullLabel = add<Label>("0");
    layOutCounter(*mSkullIcon, *mSkullLabel, mGemIcon->x() - GAP, KILL_COUNTER_WIDTH);
}

// Works leftwards from the right edge: on a stage 480 wide the gems have right = 476, which puts
// the icon at 408 and the plate from 412 to 476.
void CmpPlayerHud::layOutCounter(Image& icon, Label& label, double right, double width) {
    placeInRow(icon, right - width, TOP_ROW_MIDDLE_Y);
    placeInRow(label, icon.bounds().right() + GAP / 2, TOP_ROW_MIDDLE_Y);
    addChildAt(createPlate(icon.x() + GAP, width - GAP, TOP_ROW_MIDDLE_Y), 0);
}

void CmpPlayerHud::createScore(bool hasEnemyProgressBar) {
    mScoreLabel = add<CmpCountingLabel>("TitleLabelCenterAligned");
    mScoreLabel->setWidth(Constants::STAGE_WIDTH);
    mScoreLabel->setY(hasEnemyProgressBar ? SCORE_Y_UNDER_ENEMY_BAR : SCORE_Y);
    if (!hasEnemyProgressBar)
        return;
    const Rect score{(Constants::STAGE_WIDTH - SCORE_WIDTH) / 2, SCORE_Y_UNDER_ENEMY_BAR, SCORE_WIDTH,
                     mScoreLabel->height()};
    if (!meetsTheFigures(score))
        return;

    // Where the strip is too short for the score to clear the heads of the tallest figures, and the lines that they
    // speak, it stands in the top row, between the enemy bar and the gems.
    const double left = (Constants::STAGE_WIDTH + CmpGameHud::ENEMY_BAR_WIDTH) / 2.0 + GAP;
    // The gem plate starts GAP to the right of its icon's left edge, so the score may reach that
    // far. On a stage 480 wide it gets the space from 324 to 412.
    const double right = mGemIcon->x() + GAP;
    mScoreLabel->setWidth(right - left);
    placeInRow(*mScoreLabel, left, TOP_ROW_MIDDLE_Y);
}

// Compares the place with the space that the largest figure takes up at the engage position,
// standing on the ground.
bool CmpPlayerHud::meetsTheFigures(const Rect& place) {
    const Rect figures{static_cast<double>(LayoutConstants::OBSTACLE_PLAYER_ENGAGE_X),
                       ObstacleBase::groundY() - ObstacleBase::TALLEST_FIGURE_HEIGHT, ObstacleBase::WIDEST_FIGURE_WIDTH,
                       ObstacleBase::TALLEST_FIGURE_HEIGHT};
    return !place.intersected(figures).isEmpty();
}

void CmpPlayerHud::createClock(const DefStage& stageDef) {
    mClockIcon = addIcon("icon_clock");
    // The row is laid out for the widest digits.
    mTimeLabel = add<Label>("00:00");
    layOutGoal({mClockIcon, mTimeLabel});
    // The real time replaces the digits only after the layout, which has measured the label at its
    // widest.
    updateTimeRemainingLabel(stageDef.actualTimeLimitS());
}

void CmpPlayerHud::createChallenge(const DefStage& stageDef, bool withBar) {
    mChallengeLabel = add<Label>(stageDef.progressText(), "DescriptionLabel");
    if (!withBar) {
        layOutGoal({mChallengeLabel});
        return;
    }
    mChallengeProgressBar = add<ProgressBarHorizontal>(
        Globals::CurrentGameSettings->StageChallengeRemainingValue, stageDef.challengeAllowedValue(),
        ProgressBarSize::LARGE, ProgressBarFillColor::BLUE, CHALLENGE_BAR_WIDTH, true, Globals::Theme->Atlas);
    layOutGoal({mChallengeLabel, mChallengeProgressBar});
}

// The parts must be added and sized beforehand: their widths decide the row, and the plate goes in
// behind them at index 0.
void CmpPlayerHud::layOutGoal(std::initializer_list<DisplayObject*> parts) {
    // Starts one gap short, as there is a gap only between parts: 20 and 85 wide give -4 + 24 + 89
    // = 109.
    double width = -GAP;
    for (const DisplayObject* part : parts)
        width += part->width() + GAP;
    mCheckMark = addIcon("icon_equipped");
    mCheckMark->setVisible(false);

    // Centred under the enemy bar the plate would lie across the brow of a tall figure on a short strip; there it
    // stands under the gems, with its check mark at the gems' right edge.
    double x = (Constants::STAGE_WIDTH - width) / 2;
    const Rect plate{x - PLATE_PADDING, GOAL_ROW_MIDDLE_Y - PLATE_HEIGHT / 2.0, width + 2 * PLATE_PADDING,
                     PLATE_HEIGHT};
    // Leaves room on the right for a gap, the check mark and another gap, so that the mark ends
    // GAP short of the stage's edge.
    if (meetsTheFigures(plate))
        x = Constants::STAGE_WIDTH - GAP - mCheckMark->width() - GAP - width;

    addChildAt(createPlate(x - PLATE_PADDING, width + 2 * PLATE_PADDING, GOAL_ROW_MIDDLE_Y), 0);
    for (DisplayObject* part : parts) {
        placeInRow(*part, x, GOAL_ROW_MIDDLE_Y);
        x += part->width() + GAP;
    }
    placeInRow(*mCheckMark, x, GOAL_ROW_MIDDLE_Y);
}

Label* CmpPlayerHud::scoreLabel() const {
    return mScoreLabel;
}

void CmpPlayerHud::updatePlayerHp(double delta) {
    mPlayerHpBar->changeValue(delta);
}

// Asks the current enemy anew and remembers the answer, which updateDamagePreview() can put back
// on the bar later without asking. With no enemy, or no damage to come, the preview is cleared.
void CmpPlayerHud::recalculateDamagePreview() {
    if (!previewsDamage())
        return;
    const ObstacleEnemy* enemy = ObstacleEnemy::current();
    mPreviewDamage = enemy ? enemy->damageToPlayerForPreview() : 0;
    if (mPreviewDamage > 0)
        mPlayerHpBar->setPreviewAmount(mPreviewDamage);
    else
        clearDamagePreview();
}

void CmpPlayerHud::clearDamagePreview() {
    mPlayerHpBar->clearPreview();
    // Zeroed so that a later updateDamagePreview() does not bring the old preview back.
    mPreviewDamage = 0;
}

void CmpPlayerHud::updateDamagePreview() {
    if (mPreviewDamage != 0)
        mPlayerHpBar->setPreviewAmount(mPreviewDamage);
}

// Takes the count from before the change; a change smaller than MIN_GEMS_FOR_TWEENING is shown at
// once instead of counted.
void CmpPlayerHud::showGems(int from, int delta) {
    if (std::abs(delta) < MIN_GEMS_FOR_TWEENING)
        mGemLabel->showNumber(from + delta);
    else
        mGemLabel->count(from, from + delta);
}

// Must be called after the gems have changed: with 50 now held and a delta of 20, the label goes
// from 30 to 50.
void CmpPlayerHud::updateGemLabel(int delta) {
    showGems(Globals::PlayerInstance->Gems - delta, delta);
}

void CmpPlayerHud::spendGems(int amount) {
    // The label comes first, as it needs the gems held before the payment: with 50 held and 20
    // spent it goes from 50 to 30.
    showGems(Globals::PlayerInstance->Gems, -amount);
    Globals::PlayerInstance->spendGems(amount);
}

void CmpPlayerHud::updateSkullLabel() {
    if (mSkullLabel)
        mSkullLabel->setText(std::to_string(Globals::GameSceneInstance->Stats.readValue(GameStatType::ENEMIES_KILLED)));
}

void CmpPlayerHud::updateScoreLabel(int score, int delta) {
    if (mScoreLabel)
        mScoreLabel->count(score - delta, score);
}

void CmpPlayerHud::updateTimeRemainingLabel(int timeRemainingS) {
    if (mTimeLabel)
        mTimeLabel->setText(Utils::formatTimeMinutesAndSeconds(timeRemainingS));
}

void CmpPlayerHud::setTimeRemainingColor(bool timeIsRed) {
    const UiTheme& theme = *Globals::Theme;
    if (mTimeLabel)
        mTimeLabel->setTextFormat(timeIsRed ? theme.RedBitmapOutlineFontFormat : theme.WhiteBitmapOutlineFontFormat);
}

void CmpPlayerHud::setRemainingTimeGreen() {
    if (!mTimeLabel)
        return;
    mTimeLabel->setTextFormat(Globals::Theme->GreenBitmapOutlineFontFormat);
    // Needs no check of its own, as createClock() makes the mark together with the time label.
    mCheckMark->setVisible(true);
}

void CmpPlayerHud::setChallengeDescriptionTextRed() {
    if (mChallengeProgressBar)
        mChallengeLabel->setTextFormat(Globals::Theme->RedBitmapFontFormat);
}

void CmpPlayerHud::setChallengeDescriptionTextGreen() {
    if (mChallengeProgressBar)
        mChallengeLabel->setTextFormat(Globals::Theme->GreenBitmapFontFormat);
    // The mark belongs to whichever goal was laid out, so it appears even where the goal has no
    // bar and its text keeps its colour.
    if (mCheckMark)
        mCheckMark->setVisible(true);
}

void CmpPlayerHud::updateChallengeProgress() {
    if (mChallengeProgressBar)
        mChallengeProgressBar->setCurAmount(Globals::CurrentGameSettings->StageChallengeRemainingValue);
}

} // namespace runevale
