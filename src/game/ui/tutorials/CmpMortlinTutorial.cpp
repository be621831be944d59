#include "game/ui/tutorials/CmpMortlinTutorial.h"

#include "Constants.h"
#include "Globals.h"
#include "Localize.h"
#include "Utils.h"
#include "engine/controls/FocusManager.h"
#include "engine/data/Numbers.h"
#include "engine/display/Image.h"
#include "game/CurrentBattle.h"
#include "game/location/PlayerSprite.h"
#include "game/ui/Pictures.h"
#include "game/ui/WindowParts.h"
#include "game/ui/screens/ScreenBase.h"

#include <fmt/format.h>

#include <algorithm>

namespace runevale {

namespace {

constexpr int TEXT_WIDTH = 240;
constexpr int HERO_X = -60;
/// Leaves room for the hero, who stands out of the callout.
constexpr double HERO_STAGE_MARGIN = 52;

} // namespace

CmpMortlinTutorial::CmpMortlinTutorial(MortlinTutorialType type, Callback<> onCloseCB)
    : CmpTutorialBase(static_cast<int>(type), std::move(onCloseCB)) {}

void CmpMortlinTutorial::standClearOf(const DisplayObject* target, CalloutSide side) {
    if (!target || !target->isOnStage())
        return;
    const Rect area = target->boundsIn(nullptr);
    mHeroOnRight = area.center().x < HERO_STAGE_MARGIN + Callout::arrowInset();
    if (!mHeroOnRight && CurrentBattle::exists())
        standClearOfTheFighter(area, side);
}

void CmpMortlinTutorial::standClearOfTheFighter(const Rect& target, CalloutSide side) {
    const Rect fighter = CurrentBattle::heroSprite().boundsIn(nullptr);
    const double edge = Callout::stageMargin();
    const double reach = Callout::reach(COMPONENT_HEIGHT);
    // A hint that finds no room under its target rises above it, as one asked to stand up does.
    const bool fitsBelow = target.bottom() + reach <= Constants::STAGE_HEIGHT - edge;
    const bool risesUp =
        side == CalloutSide::Up || ((side == CalloutSide::Down || side == CalloutSide::Any) && !fitsBelow);
    if (!risesUp)
        return;
    // Where he would stand, beside a frame that rises from the target and is centred over it.
    const Texture* picture = themePicture("mortlin_tutorial");
    const double padding = Callout::framePadding();
    const double top = target.y - reach + padding + (COMPONENT_HEIGHT - picture->height()) / 2;
    const double left =
        std::max(HERO_STAGE_MARGIN, target.center().x - COMPONENT_WIDTH / 2 - padding) + padding + HERO_X;
    // Only in front of the battle's hero's head and body; a touch of his feet is no harm.
    if (top >= fighter.center().y || left >= fighter.right() || left + picture->width() <= fighter.x)
        return;
    // Standing on the right, he leaves the battle's hero in sight, as far as the arrow can still reach the target.
    mHeroOnRight = true;
    // There the gem count stands at the top, over the battle and its results alike: he steps down to leave it clear.
    mHeroDrop = std::max(0.0, ScreenBase::HEADER_HEIGHT - top);
    const double widest = Constants::STAGE_WIDTH - HERO_STAGE_MARGIN - COMPONENT_WIDTH - 2 * padding;
    mLeftRoom = std::min({fighter.right(), target.center().x - Callout::arrowInset(), widest});
}

CalloutMargins CmpMortlinTutorial::calloutMargins() const {
    const double edge = Callout::stageMargin();
    return mHeroOnRight ? CalloutMargins{std::max(edge, mLeftRoom), edge, HERO_STAGE_MARGIN, edge}
                        : CalloutMargins{HERO_STAGE_MARGIN, edge, edge, edge};
}

void CmpMortlinTutorial::initialize() {
    const Ref<Image> hero = addThemePicture(*this, "mortlin_tutorial");
    const std::string text = Utils::replaceClickText(Localize(fmt::format("mortlin_tutorial_{}", tutorialId())));
    Button* okay = build(COMPONENT_WIDTH, text, TEXT_WIDTH, mHeroOnRight);
    centerDown(*hero, *this, HERO_X);
    if (mHeroOnRight) {
        // Turned to face the text, he reaches out as far on the right.
        hero->setScaleX(-1);
        hero->setX(COMPONENT_WIDTH - HERO_X);
        hero->moveBy(0, toInt(mHeroDrop));
    }
    if (Constants::ALLOW_KEYBOARD && Globals::GameSceneInstance)
        FocusManager::open(this, {okay});
}

} // namespace runevale
