/*
 * Floats a number or a text over the battle in one of two ways. A setter first fills in the
 * content and the type. Then either startPhysics() begins an arc that update() moves frame by
 * frame, or animate() leaves a rise and a fade to the juggler. park() ends both kinds, after which
 * the same object can be filled again.
 */
#include "game/ui/battle/ValueModifiedNotifier.h"

#include "Globals.h"
#include "Localize.h"
#include "engine/controls/Label.h"
#include "engine/data/Numbers.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/TextureAtlas.h"
#include "framework/ui/UiTheme.h"
#include "game/ui/Pictures.h"

namespace runevale {

namespace {

// With these values an arc climbs about 37 units in 0.46 seconds, and ends about 36 below its
// start and 55 to the side.
constexpr double START_VELOCITY_X = 50;
constexpr double START_VELOCITY_Y = 160;
// Negative because update() subtracts it: y grows downwards, so the upward speed shrinks and then
// turns into a fall.
constexpr double GRAVITY = -350;
constexpr double LIFE_TIME_SECONDS = 1.1;
// Out of a life of 1.1 seconds, the fade begins after 0.5, just past the top of the arc.
constexpr double DURATION_REMAINING_START_FADE_SECONDS = 0.6;
constexpr double TWEEN_DURATION_SECONDS = 1.2;
constexpr double RISE_HEIGHT = 40;
constexpr double ICON_GAP = 3;
/// In the font's own size a number is lost against the figure that it leaps from.
constexpr double TEXT_SCALE = 1.4;

} // namespace

ValueModifiedNotifier::ValueModifiedNotifier(Juggler& battleJuggler) : mBattleJuggler(battleJuggler) {
    mGemIcon = add<Image>(themePicture("icon_gem"));
    mValueLabel = add<Label>();
    setScale(TEXT_SCALE);
    setVisible(false);
}

void ValueModifiedNotifier::setContent(ValueModifiedNotifierType type, std::string_view text, const TextFormat& format,
                                       bool withGem) {
    NotifierType = type;
    // Text and format are set first, since the label's height is needed below to centre it on the
    // gem.
    mValueLabel->setText(text);
    mValueLabel->setTextFormat(format);
    mGemIcon->setVisible(withGem);
    if (withGem)
        mValueLabel->setPosition(mGemIcon->width() + ICON_GAP, (mGemIcon->height() - mValueLabel->height()) / 2);
    else
        mValueLabel->setPosition(0, 0);
}

// The sign only picks the colour: -12 shows as an orange "12" and 12 as a green one. Zero comes
// out orange.
void ValueModifiedNotifier::setModifyHp(ValueModifiedNotifierType type, double hpChange) {
    const UiTheme& theme = *Globals::Theme;
    setContent(type, std::to_string(toInt(std::abs(hpChange))),
               hpChange > 0 ? theme.GreenBitmapOutlineFontFormat : theme.OrangeBitmapOutlineFontFormat);
}

void ValueModifiedNotifier::setModifyHpPlayer(double hpChange) {
    setModifyHp(ValueModifiedNotifierType::DAMAGE_TO_PLAYER, hpChange);
}

void ValueModifiedNotifier::setModifyHpEnemy(double hpChange) {
    setModifyHp(ValueModifiedNotifierType::DAMAGE_TO_ENEMY, hpChange);
}

void ValueModifiedNotifier::setHealPlayer(double hpChange) {
    setModifyHp(ValueModifiedNotifierType::HEAL_PLAYER, hpChange);
}

void ValueModifiedNotifier::setHealEnemy(double hpChange) {
    setModifyHp(ValueModifiedNotifierType::HEAL_ENEMY, hpChange);
}

// The type NONE makes the manager show this text beside the hero, where it rises instead of
// flying.
void ValueModifiedNotifier::setDodged() {
    setContent(ValueModifiedNotifierType::NONE, Localize("action_text_dodged"),
               Globals::Theme->GreenBitmapOutlineFontFormat);
}

void ValueModifiedNotifier::setCritical() {
    setContent(ValueModifiedNotifierType::NONE, Localize("action_text_critical"),
               Globals::Theme->RedBitmapOutlineFontFormat);
}

void ValueModifiedNotifier::setGems(int gems) {
    setContent(ValueModifiedNotifierType::NONE, std::to_string(gems), Globals::Theme->GoldBitmapOutlineFontFormat,
               true);
}

// Damage to the hero flies to the left, any other type to the right. Clearing mFading lets a
// reused notifier fade again. The position is left to the caller.
void ValueModifiedNotifier::startPhysics() {
    mFading = false;
    mTimeRemainingS = LIFE_TIME_SECONDS;
    const bool awayFromEnemy = NotifierType == ValueModifiedNotifierType::DAMAGE_TO_PLAYER;
    mVelocity = {awayFromEnemy ? -START_VELOCITY_X : START_VELOCITY_X, -START_VELOCITY_Y};
    setAlpha(1);
    setVisible(true);
}

// On the last call it returns at once, neither moving nor hiding itself, so the caller has to park
// it.
bool ValueModifiedNotifier::update(double elapsed) {
    mTimeRemainingS -= elapsed;
    if (mTimeRemainingS <= 0)
        return true;
    // The flag is swapped only once the time condition holds, so each flight starts a single fade.
    if (mTimeRemainingS <= DURATION_REMAINING_START_FADE_SECONDS && !std::exchange(mFading, true))
        mBattleJuggler.tween(*this, DURATION_REMAINING_START_FADE_SECONDS).alpha(0).ease(Ease::In);
    mVelocity.y -= GRAVITY * elapsed;
    moveBy(mVelocity.x * elapsed, mVelocity.y * elapsed);
    return false;
}

void ValueModifiedNotifier::animate(double startX, double startY) {
    setPosition(startX, startY);
    // An earlier fade may have left the alpha at 0.
    setAlpha(1);
    setVisible(true);
    // Both tweens last equally long, but the rise is fast at first while the fade is slow at
    // first, so the text stays readable for most of the way.
    mBattleJuggler.tween(*this, TWEEN_DURATION_SECONDS).y(startY - RISE_HEIGHT).ease(Ease::Out);
    mBattleJuggler.tween(*this, TWEEN_DURATION_SECONDS).alpha(0).ease(Ease::In).onComplete({this, [this] {
                                                                                                setVisible(false);
                                                                                            }});
}

// Hides the notifier itself, because the removed tweens include the one whose end would have done
// so.
void ValueModifiedNotifier::park() {
    mBattleJuggler.removeTweens(this);
    setVisible(false);
}

} // namespace runevale
