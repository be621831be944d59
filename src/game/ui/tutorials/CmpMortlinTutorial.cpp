#include "game/ui/tutorials/CmpMortlinTutorial.h"

#include "Constants.h"
#include "Globals.h"
#include "Localize.h"
#include "Utils.h"
#include "engine/controls/FocusManager.h"
#include "engine/data/Numbers.h"
#include "engine/display/Image.h"
#include "framework/ui/PopupManager.h"
#include "framework/ui/popups/PopupBase.h"
#include "game/CurrentBattle.h"
#include "game/location/PlayerSprite.h"
#include "game/ui/Pictures.h"
#include "game/ui/WindowParts.h"
#include "game/ui/screens/ScreenBase.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <optional>

namespace runevale {

namespace {

constexpr int TEXT_WIDTH = 240;
constexpr int HERO_X = -60;
/// Leaves room for the hero, who stands out of the callout.
constexpr double HERO_STAGE_MARGIN = 52;
/// The upper part of his picture, his head, which hides a text beneath it.
constexpr double HEAD_SHARE = 0.5;
/// How far his head may meet a text, in points, as a glyph's soft margin does.
constexpr double TEXT_TOUCH = 1;

/// The battle's hero's head and body, unless a popup's window hides them: across their whole width, and over their
/// middle, for the tip of his spear may rise above it.
std::optional<Rect> fighterInSight() {
    if (!CurrentBattle::exists())
        return std::nullopt;
    const Rect figure = CurrentBattle::heroSprite().boundsIn(nullptr);
    const Rect upperHalf{figure.x, figure.y, figure.width, figure.height / 2};
    const PopupBase* popup = PopupManager::getInstance().activePopup();
    if (!popup)
        return upperHalf;
    const Rect window = popup->boundsIn(nullptr);
    const bool hidden =
        window.x <= upperHalf.x && window.right() >= upperHalf.right() && window.contains(upperHalf.center());
    return hidden ? std::nullopt : std::optional{upperHalf};
}

} // namespace

CmpMortlinTutorial::CmpMortlinTutorial(MortlinTutorialType type, Callback<> onCloseCB)
    : CmpTutorialBase(static_cast<int>(type), std::move(onCloseCB)) {}

void CmpMortlinTutorial::standClearOf(const DisplayObject* target, const CalloutOptions& options) {
    if (!target || !target->isOnStage())
        return;
    const Rect area = target->boundsIn(nullptr);
    mHeroOnRight = area.center().x < HERO_STAGE_MARGIN + Callout::arrowInset();
    if (const std::optional<Rect> fighter = fighterInSight(); fighter && !mHeroOnRight)
        standClearOfTheFighter(area, *fighter, options);
    if (!mHeroOnRight && options.keepsTextsWhole)
        standClearOfTexts(area, options);
}

Rect CmpMortlinTutorial::heroArea(const Rect& target, const CalloutOptions& options) const {
    const Rect frame = Callout::placement({COMPONENT_WIDTH, COMPONENT_HEIGHT}, target, calloutOptions(options)).frame;
    const Rect hero = heroOverhang();
    return {frame.x + hero.x, frame.y + hero.y, hero.width, hero.height};
}

void CmpMortlinTutorial::standClearOfTexts(const Rect& target, const CalloutOptions& options) {
    const auto standsOnAText = [&] {
        const Rect hero = heroArea(target, options);
        const Rect headOnly{hero.x, hero.y, hero.width, hero.height * HEAD_SHARE};
        return std::ranges::any_of(Callout::textsOnStage(), [&](const Rect& text) {
            const Rect common = text.intersected(headOnly);
            return common.width > TEXT_TOUCH && common.height > TEXT_TOUCH;
        });
    };
    if (!standsOnAText())
        return;
    // Turned round, he stands on the right of a frame that stands as far right as its arrow allows.
    standOnTheRight(target, options, std::numeric_limits<double>::infinity());
    if (standsOnAText()) {
        mHeroOnRight = false;
        mLeftRoom = mHeroDrop = 0;
    }
}

void CmpMortlinTutorial::standClearOfTheFighter(const Rect& target, const Rect& fighter, CalloutOptions options) {
    // A touch of the battle's hero's feet is no harm.
    if (heroArea(target, options).intersected(fighter).isEmpty())
        return;
    // Standing on the right, he leaves the battle's hero in sight, as far as the arrow can still reach the target.
    standOnTheRight(target, options, fighter.right());
}

void CmpMortlinTutorial::standOnTheRight(const Rect& target, const CalloutOptions& options, double leftRoom) {
    mHeroOnRight = true;
    const double widest = Constants::STAGE_WIDTH - HERO_STAGE_MARGIN - COMPONENT_WIDTH - 2 * Callout::framePadding();
    mLeftRoom = std::min({leftRoom, target.center().x - Callout::arrowInset(), widest});
    // There the gem count stands at the top, over the battle and its results alike: he steps down to leave it clear.
    mHeroDrop = std::max(0.0, ScreenBase::HEADER_HEIGHT - heroArea(target, options).y);
}

CalloutOptions CmpMortlinTutorial::calloutOptions(CalloutOptions options) const {
    options.stageMargins = calloutMargins();
    options.overhang = heroOverhang();
    return options;
}

Rect CmpMortlinTutorial::heroOverhang() const {
    const Texture* picture = themePicture("mortlin_tutorial");
    const double padding = Callout::framePadding();
    // Turned round on the right, he reaches as far out of the content as on the left.
    const double x = mHeroOnRight ? COMPONENT_WIDTH - HERO_X - picture->width() : HERO_X;
    const double y = toInt((COMPONENT_HEIGHT - picture->height()) / 2) + toInt(mHeroDrop);
    return {padding + x, padding + y, picture->width(), picture->height()};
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
