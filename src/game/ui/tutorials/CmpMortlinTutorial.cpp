#include "game/ui/tutorials/CmpMortlinTutorial.h"

#include "Constants.h"
#include "Globals.h"
#include "Localize.h"
#include "Utils.h"
#include "engine/controls/FocusManager.h"
#include "engine/controls/Sight.h"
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
/// Leaves room for the hero, who stands out of the callout.
constexpr double HERO_STAGE_MARGIN = 52;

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

int numTextsUnder(const Rect& part, const std::vector<Rect>& texts) {
    return static_cast<int>(std::ranges::count_if(texts, [&](const Rect& text) { return Sight::meets(text, part); }));
}

} // namespace

CmpMortlinTutorial::CmpMortlinTutorial(MortlinTutorialType type, Callback<> onCloseCB)
    : CmpTutorialBase(static_cast<int>(type), std::move(onCloseCB)) {}

CalloutOptions CmpMortlinTutorial::standBeside(const Rect& target, const CalloutOptions& options,
                                               const std::vector<Rect>& textsOnStage) {
    standOnTheLeft();
    chooseSide(target, options, textsOnStage);
    if (mPicture) {
        arrange(mHeroOnRight);
        hero().place(*mPicture);
    }
    return calloutOptions(options);
}

void CmpMortlinTutorial::chooseSide(const Rect& target, const CalloutOptions& options, const std::vector<Rect>& texts) {
    if (target.center().x < HERO_STAGE_MARGIN + Callout::arrowInset()) {
        standOnTheRight(target, options, texts, std::numeric_limits<double>::infinity());
        return;
    }
    const std::optional<Rect> fighter = fighterInSight();
    const Flaws onTheLeft = flaws(target, options, texts, fighter);
    if (onTheLeft == Flaws{})
        return;
    // Turned round, he stands on the right of a frame that stands as far right as its arrow allows, or, where he would
    // stand on the battle's hero, as leaves that one in sight.
    standOnTheRight(target, options, texts,
                    onTheLeft.onFighter ? fighter->right() : std::numeric_limits<double>::infinity());
    if (!(flaws(target, options, texts, fighter) < onTheLeft))
        standOnTheLeft();
}

CmpMortlinTutorial::Flaws CmpMortlinTutorial::flaws(const Rect& target, const CalloutOptions& options,
                                                    const std::vector<Rect>& texts,
                                                    const std::optional<Rect>& fighter) const {
    const CalloutPlacement placed = placement(target, options, texts);
    const Rect body = onStage(hero().body(), placed);
    Flaws found{.onTarget = Sight::meets(body, target) || Sight::meets(body, Callout::arrowArea(placed, target)),
                // A touch of the battle's hero's feet is no harm.
                .onFighter = fighter && Sight::meets(body, *fighter)};
    if (options.keepsTextsWhole) {
        found.textsUnderHead = numTextsUnder(onStage(hero().head(), placed), texts);
        found.textsUnderBody = numTextsUnder(body, texts);
    }
    return found;
}

CalloutPlacement CmpMortlinTutorial::placement(const Rect& target, const CalloutOptions& options,
                                               const std::vector<Rect>& texts) const {
    return Callout::placement({COMPONENT_WIDTH, COMPONENT_HEIGHT}, target, calloutOptions(options), texts);
}

Rect CmpMortlinTutorial::onStage(const Rect& part, const CalloutPlacement& placement) const {
    const double padding = Callout::framePadding();
    return {placement.frame.x + padding + part.x, placement.frame.y + padding + part.y, part.width, part.height};
}

void CmpMortlinTutorial::standOnTheRight(const Rect& target, const CalloutOptions& options,
                                         const std::vector<Rect>& texts, double leftRoom) {
    mHeroOnRight = true;
    const double widest = Constants::STAGE_WIDTH - HERO_STAGE_MARGIN - COMPONENT_WIDTH - 2 * Callout::framePadding();
    mLeftRoom = std::min({leftRoom, target.center().x - Callout::arrowInset(), widest});
    // There the gem count stands at the top, over the battle and its results alike: he steps down to leave it clear.
    // The frame has chosen its place with him stepped down, so the step read from that place holds.
    mHeroDrop = 0;
    mHeroDrop =
        std::max(0.0, ScreenBase::HEADER_HEIGHT - onStage(hero().picture(), placement(target, options, texts)).y);
}

void CmpMortlinTutorial::standOnTheLeft() {
    mHeroOnRight = false;
    mLeftRoom = mHeroDrop = 0;
}

CalloutOptions CmpMortlinTutorial::calloutOptions(CalloutOptions options) const {
    options.stageMargins = calloutMargins();
    // How far he steps down depends on where the frame stands, so the frame weighs him as he stands before the step,
    // and moves him down to the strip's edge beside a place that would leave him higher.
    const HintHero standing({COMPONENT_WIDTH, COMPONENT_HEIGHT}, mHeroOnRight);
    const Rect body = standing.body();
    const double padding = Callout::framePadding();
    options.overhang = Rect{padding + body.x, padding + body.y, body.width, body.height};
    if (mHeroOnRight)
        options.overhangTop = ScreenBase::HEADER_HEIGHT + body.y - standing.picture().y;
    return options;
}

HintHero CmpMortlinTutorial::hero() const {
    return HintHero({COMPONENT_WIDTH, COMPONENT_HEIGHT}, mHeroOnRight, mHeroDrop);
}

CalloutMargins CmpMortlinTutorial::calloutMargins() const {
    const double edge = Callout::stageMargin();
    return mHeroOnRight ? CalloutMargins{std::max(edge, mLeftRoom), edge, HERO_STAGE_MARGIN, edge}
                        : CalloutMargins{HERO_STAGE_MARGIN, edge, edge, edge};
}

void CmpMortlinTutorial::initialize() {
    mPicture = addThemePicture(*this, HintHero::PICTURE).get();
    const std::string text = Utils::replaceClickText(Localize(fmt::format("mortlin_tutorial_{}", tutorialId())));
    Button* okay = build(COMPONENT_WIDTH, text, TEXT_WIDTH);
    arrange(mHeroOnRight);
    hero().place(*mPicture);
    if (Constants::ALLOW_KEYBOARD && Globals::GameSceneInstance)
        FocusManager::open(this, {okay});
}

} // namespace runevale
