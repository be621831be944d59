#include "game/ui/tutorials/CmpMortlinTutorial.h"

#include "Constants.h"
#include "Globals.h"
#include "Localize.h"
#include "Utils.h"
#include "engine/controls/FocusManager.h"
#include "engine/display/Image.h"
#include "game/ui/WindowParts.h"

#include <fmt/format.h>

namespace runevale {

namespace {

constexpr int TEXT_WIDTH = 240;
constexpr int HERO_X = -60;
/// Leaves room for the hero, who stands out of the callout.
constexpr double HERO_STAGE_MARGIN = 52;

} // namespace

CmpMortlinTutorial::CmpMortlinTutorial(MortlinTutorialType type, Callback<> onCloseCB)
    : CmpTutorialBase(static_cast<int>(type), std::move(onCloseCB)) {}

void CmpMortlinTutorial::standClearOf(const DisplayObject* target) {
    mHeroOnRight = target && target->isOnStage() &&
                   target->boundsIn(nullptr).center().x < HERO_STAGE_MARGIN + Callout::arrowInset();
}

CalloutMargins CmpMortlinTutorial::calloutMargins() const {
    const double edge = Callout::stageMargin();
    return mHeroOnRight ? CalloutMargins{edge, edge, HERO_STAGE_MARGIN, edge}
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
    }
    if (Constants::ALLOW_KEYBOARD && Globals::GameSceneInstance)
        FocusManager::open(this, {okay});
}

} // namespace runevale
