/*
 * Carries an obstacle through its encounters: a reset gives it a picture and fresh limits, moving
 * brings it to the hero, and words and time wear it down until the next obstacle is asked for. The
 * bars are made once, in initialize(), and only refilled by later resets. Layout follows the size
 * of the current picture, so each change of animation needs a new measurement and a redraw.
 * Whether the hero has braked is shared by all obstacles, because he does it once in a battle.
 */
#include "game/location/ObstacleBase.h"

#include "Constants.h"
#include "Globals.h"
#include "LayoutConstants.h"
#include "engine/assets/AssetManager.h"
#include "engine/data/Numbers.h"
#include "engine/display/Juggler.h"
#include "engine/display/MultiAnimationClip.h"
#include "engine/display/TextureAtlas.h"
#include "game/Player.h"
#include "game/location/GameLocation.h"
#include "game/location/PlayerSprite.h"
#include "game/scenes/game/SceneGame.h"
#include "game/ui/progressBars/ProgressBarHorizontal.h"

namespace runevale {
namespace {

constexpr double GROUND_INSET = 7;
constexpr int BAR_WIDTH = 50;
constexpr double GAP_BELOW_BARS = 5;
constexpr double GAP_BETWEEN_BARS = 2;
constexpr double HUD_READ_OUTS_BOTTOM = 47;
/// How much of a figure, from the top, is ears, hats and crowns rather than face.
constexpr double HEAD_TOP_SHARE = 0.2;
/// How far before the battle's first obstacle the hero stops running.
constexpr double BRAKING_DISTANCE = 40;
constexpr double WEAPON_SOUND_DELAY_SECONDS = 1.25;

/// Under the clock or the challenge; in the desktop layout the word is spelled above the obstacle, so under that.
double highestClearY() {
    if (Constants::isDesktopOrWeb())
        return LayoutConstants::WORD_BEING_SPELLED_MIDDLE_Y + LayoutConstants::TILE_SIZE / 2.0 + GAP_BETWEEN_BARS;
    return HUD_READ_OUTS_BOTTOM;
}

TextureAtlas* obstacleAtlas() {
    return Globals::AssetManagerInstance->getTextureAtlas(ObstacleBase::ATLAS_NAME);
}

} // namespace

// The clip starts on the same enemy frame for every type. internalReset() puts the real animation
// in its place and measures again.
ObstacleBase::ObstacleBase(SceneGame* gameScene, ObstacleType type, double maxHp, double maxTime, bool showHpBar)
    : mGameScene(gameScene), mImage(make<MultiAnimationClip>(obstacleAtlas()->getTexture("enemy_1_idle_0001"))),
      mObstacleType(type) {
    // All of a battle's obstacles are built at its start, so this happens once before each first run.
    s_stoppedInitialRun = false;
    setLimits(maxHp, maxTime, showHpBar);
    mImage->setTouchable(false);
}

void ObstacleBase::setLimits(double maxHp, double maxTime, bool showHpBar) {
    CurHp = MaxHp = maxHp;
    mCurTime = mMaxTime = maxTime;
    mShowHpBar = showHpBar;
    // The starting point from which currentTurn() counts.
    mPlayerTurnNumberWhenCreated = numWordsPlayed();
}

void ObstacleBase::AddAnimationReference(const std::string& animationName, Animation* animation) {
    mImage->addAnimationReference(animationName, animation);
}

void ObstacleBase::initialize() {
    addChild(mImage);
    takePictureSize();
    if (mShowHpBar)
        mHpBar = addBar(MaxHp, ProgressBarFillColor::RED);
    if (mMaxTime > 0)
        mTimeBar = addBar(mMaxTime, ProgressBarFillColor::WHITE);
}

Ref<ProgressBarHorizontal> ObstacleBase::addBar(double amount, std::string_view fillColor) {
    Ref<ProgressBarHorizontal> bar = add<ProgressBarHorizontal>(amount, amount, ProgressBarSize::MEDIUM, fillColor,
                                                                BAR_WIDTH, false, obstacleAtlas(), true);
    // Bars stay hidden until showExtras(true), and each reset hides them again.
    bar->setVisible(false);
    return bar;
}

void ObstacleBase::takePictureSize() {
    mImage->readjustSize();
    mTextureWidth = toInt(mImage->width());
    mTextureHeight = toInt(mImage->height());
    setSize(mTextureWidth, mTextureHeight);
}

void ObstacleBase::draw() {
    setY(toInt(groundY() - ownHeight()));

    // On a tall figure the bars come down over its head, where nothing of the HUD hides them; but a figure too tall
    // for that would have them across its face, so they lie on the ground under its feet instead.
    double barsHeight = 0;
    for (const ProgressBarHorizontal* bar : {mHpBar.get(), mTimeBar.get()})
        barsHeight += bar ? bar->height() + GAP_BETWEEN_BARS : 0;
    // Measured from the top of the picture, so negative is above it. With 47 as the clear height
    // and one bar of 8, barsHeight is 10. A figure at y 100 gets max(-5, -43) = -5, just above its
    // head; one at y 40 gets 17, which lets the bar down over the head.
    double bottom = std::max(-GAP_BELOW_BARS, highestClearY() + barsHeight - y());
    // Continuing with y 40 and a height of 131, the bars and their gap end at 62, above the face
    // at 66.2, and stay. At y 30 and a height of 141 the face starts at 58.2, so they go to the
    // feet.
    mBarsAtFeet = y() + bottom + GAP_BELOW_BARS > faceTopY();
    // The picture ends GROUND_INSET above the lower edge of the background, so this sets the
    // lowest bar on that edge.
    if (mBarsAtFeet)
        bottom = mTextureHeight + GROUND_INSET;
    // Placed from the bottom up: the hit points lie lowest and the time limit above them. Without
    // a hit point bar the time bar takes the lower place.
    for (ProgressBarHorizontal* bar : {mHpBar.get(), mTimeBar.get()}) {
        if (bar) {
            bar->setPosition(toInt(mTextureWidth / 2.0 - bar->width() / 2), toInt(bottom - bar->height()));
            bottom = bar->y() - GAP_BETWEEN_BARS;
        }
    }
}

double ObstacleBase::groundY() {
    return LayoutConstants::LOCATION_TOP_BG_Y + LayoutConstants::LOCATION_TOP_BG_HEIGHT - GROUND_INSET;
}

double ObstacleBase::faceTopY() const {
    return y() + mTextureHeight * HEAD_TOP_SHARE;
}

Rect ObstacleBase::barsArea() const {
    Rect area;
    for (const ProgressBarHorizontal* bar : {mHpBar.get(), mTimeBar.get()}) {
        if (bar) {
            const Rect place{x() + bar->x(), y() + bar->y(), bar->width(), bar->height()};
            area = area.isEmpty() ? place : area.united(place);
        }
    }
    return area;
}

double ObstacleBase::lowestFreeY() const {
    double bottom = y() + mTextureHeight;
    if (mBarsAtFeet) {
        for (const ProgressBarHorizontal* bar : {mHpBar.get(), mTimeBar.get()})
            bottom = bar ? std::min(bottom, y() + bar->y() - GAP_BETWEEN_BARS) : bottom;
    }
    return bottom;
}

void ObstacleBase::onDispose() {
    mImage->dispose();
}

// Makes a used obstacle ready for another encounter. The limits come first because the bars are
// refilled from them. The size is taken after play(), so that it belongs to the new animation, and
// invalidate() has the figure stood on the ground again with that size.
void ObstacleBase::internalReset(const std::string& animationName, double maxHp, double maxTime, bool showHpBar) {
    showExtras(false);
    setLimits(maxHp, maxTime, showHpBar);
    if (mHpBar && showHpBar)
        mHpBar->reset(CurHp, MaxHp);
    if (mTimeBar && maxTime > 0)
        mTimeBar->reset(maxTime, maxTime);

    mImage->stop();
    mImage->play(animationName);
    takePictureSize();
    // stop() takes the clip off the juggler, so each reset has to put it back or the picture would
    // not move.
    juggler().add(mImage);
    invalidate();
    setVisible(true);
}

void ObstacleBase::scroll(double elapsed) {
    setX(x() - elapsed * LayoutConstants::PLAYER_WALK_VELOCITY);
}

bool ObstacleBase::move(double elapsed) {
    scroll(elapsed);
    if (!s_stoppedInitialRun && x() <= LayoutConstants::OBSTACLE_PLAYER_ENGAGE_X + BRAKING_DISTANCE)
        stopInitialRun();
    return x() <= LayoutConstants::OBSTACLE_PLAYER_ENGAGE_X;
}

void ObstacleBase::stopInitialRun() {
    // Set even when the rest is skipped, so that move() does not come here again during this
    // battle.
    s_stoppedInitialRun = true;
    // When a gem sack came first the hero is walking already, and would be left at braking speed for good.
    if (gameLocation().EncounteredFirstObstacle)
        return;
    // This speed is shared: the background scrolls by it as well, so ground and obstacles slow
    // down together.
    LayoutConstants::PLAYER_WALK_VELOCITY = LayoutConstants::PLAYER_WALK_VELOCITY_STOP_RUNNING;
    gameLocation().playerSpriteInstance()->playAnimation(PlayerAnimationType::RUN_STOP);
    mGameScene->playSoundAfter("mortlin_pull_out_weapon", WEAPON_SOUND_DELAY_SECONDS);
}

void ObstacleBase::hide() {
    setVisible(false);
}

void ObstacleBase::stop() {
    mImage->stop();
    juggler().remove(mImage);
}

// Hit points stop at 0, but the full amount is returned: 10 against 3 hit points leaves 0 and
// gives back 10. An amount of 0 leaves the bar alone.
int ObstacleBase::wordPlayed(double effectAmount, bool /*isCritical*/) {
    if (effectAmount != 0) {
        CurHp = std::max(0.0, CurHp - effectAmount);
        updateHpBar();
    }
    return toInt(effectAmount);
}

// An obstacle without a limit has 0 here and returns at once. The same test makes
// timeLimitExpired() fire once for each countdown, until restartTimeLimit() or a reset fills the
// time again.
void ObstacleBase::update(double elapsed) {
    if (mCurTime <= 0)
        return;
    mCurTime -= elapsed;
    if (mTimeBar)
        mTimeBar->setCurAmount(mCurTime, false);
    if (mCurTime <= 0)
        timeLimitExpired();
}

void ObstacleBase::restartTimeLimit() {
    mCurTime = mMaxTime;
    if (mTimeBar)
        mTimeBar->setCurAmount(mCurTime, false);
}

void ObstacleBase::updateHpBar() {
    if (mHpBar)
        mHpBar->setCurAmount(CurHp);
}

// Both flags are left to overrides. An override calls this last, as it brings on the next
// obstacle.
void ObstacleBase::handleDeath(bool /*giveRewards*/, bool /*manualDestroy*/) {
    hide();
    gameLocation().createNextObstacle();
}

void ObstacleBase::showExtras(bool show) {
    for (ProgressBarHorizontal* bar : {mHpBar.get(), mTimeBar.get()})
        if (bar)
            bar->setVisible(show);
}

void ObstacleBase::setDamagePreview(int damage) {
    if (mHpBar && player().StatPreviewDamageToEnemy)
        mHpBar->setPreviewAmount(damage);
}

void ObstacleBase::clearDamagePreview() {
    if (mHpBar && player().StatPreviewDamageToEnemy)
        mHpBar->clearPreview();
}

bool ObstacleBase::isEnemyType() const {
    using enum ObstacleType;
    return mObstacleType == ENEMY || mObstacleType == MINIBOSS || mObstacleType == BOSS ||
           mObstacleType == CHALLENGE_ENEMY;
}

// If 12 words had been played at the reset, the count starts at 12 - 12 + 1 = 1 and is 3 after two
// more words.
int ObstacleBase::currentTurn() const {
    return numWordsPlayed() - mPlayerTurnNumberWhenCreated + 1;
}

int ObstacleBase::numWordsPlayed() const {
    return mGameScene->Stats.readValue(GameStatType::WORDS_PLAYED);
}

// This and the next accessor dereference at once, so the scene must already have its HUD and its
// location.
CmpGameHud& ObstacleBase::gameHud() const {
    return *mGameScene->gameHud();
}

GameLocation& ObstacleBase::gameLocation() const {
    return *mGameScene->gameLocationInstance();
}

Player& ObstacleBase::player() {
    return *Globals::PlayerInstance;
}

} // namespace runevale
