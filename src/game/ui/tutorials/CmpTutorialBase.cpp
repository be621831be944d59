#include "game/ui/tutorials/CmpTutorialBase.h"

#include "Globals.h"
#include "Localize.h"
#include "engine/controls/Button.h"
#include "engine/controls/Label.h"
#include "framework/PlayerDataManager.h"
#include "game/data/GameSave.h"
#include "game/ui/WindowParts.h"

namespace runevale {

namespace {

constexpr Size BUTTON_SIZE{90, 30};
/// How far the button reaches into the callout's padding.
constexpr int BUTTON_OVERHANG = 3;

} // namespace

CmpTutorialBase::CmpTutorialBase(int tutorialId, Callback<> onCloseCB)
    : mTutorialId(tutorialId), mOnCloseCB(std::move(onCloseCB)) {}

Button* CmpTutorialBase::build(double width, std::string_view text, double textWidth, bool mirrored) {
    setSize(width, COMPONENT_HEIGHT);
    addLabel(*this, text, "DescriptionLabel", textWidth)->setX(mirrored ? SIDE_GAP : width - textWidth - SIDE_GAP);

    const Ref<Button> okay = add<Button>();
    okay->setLabel(Localize("button_mortlin_tutorial_okay"));
    okay->setSize(BUTTON_SIZE.width, BUTTON_SIZE.height);
    okay->setPosition(mirrored ? SIDE_GAP + textWidth - BUTTON_SIZE.width : width - BUTTON_SIZE.width + BUTTON_OVERHANG,
                      COMPONENT_HEIGHT - BUTTON_SIZE.height + BUTTON_OVERHANG);
    okay->addEventListener(Event::TRIGGERED, {this, &CmpTutorialBase::close});
    return okay;
}

void CmpTutorialBase::close() {
    std::exchange(mOnCloseCB, {})();
}

void CmpTutorialBase::onDispose() {
    close();
    if (Globals::PlayerData)
        Globals::PlayerData->ActiveGameSave->markTutorialAsViewed(mTutorialId);
}

} // namespace runevale
