#include "game/ui/tutorials/CmpMortlinTutorial.h"

#include "Constants.h"
#include "Globals.h"
#include "Localize.h"
#include "Utils.h"
#include "engine/controls/Callout.h"
#include "engine/controls/FocusManager.h"
#include "engine/display/Image.h"
#include "game/ui/WindowParts.h"

#include <fmt/format.h>

namespace runevale {

namespace {

constexpr int TEXT_WIDTH = 240;
constexpr int HERO_X = -60;
/// Leaves room for the hero, who stands out of the callout.
constexpr int CALLOUT_STAGE_MARGIN = 52;

} // namespace

CmpMortlinTutorial::CmpMortlinTutorial(MortlinTutorialType type, Callback<> onCloseCB)
    : CmpTutorialBase(static_cast<int>(type), std::move(onCloseCB)) {
    Callout::setStageMargin(CALLOUT_STAGE_MARGIN);
}

void CmpMortlinTutorial::initialize() {
    const Ref<Image> hero = addThemePicture(*this, "mortlin_tutorial");
    const std::string text = Utils::replaceClickText(Localize(fmt::format("mortlin_tutorial_{}", tutorialId())));
    Button* okay = build(COMPONENT_WIDTH, text, TEXT_WIDTH);
    centerDown(*hero, *this, HERO_X);
    if (Constants::ALLOW_KEYBOARD && Globals::GameSceneInstance)
        FocusManager::open(this, {okay});
}

void CmpMortlinTutorial::onDispose() {
    Callout::setStageMargin(Callout::DEFAULT_STAGE_MARGIN);
    CmpTutorialBase::onDispose();
}

} // namespace runevale
