/*
 * Lays out a hint's text and okay button, and brings both ways of closing to one callback. The
 * button calls `close`, and so does disposal, which then also marks the hint as viewed.
 */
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

Button* CmpTutorialBase::build(double width, std::string_view text, double textWidth) {
    setSize(width, COMPONENT_HEIGHT);
    mText = addLabel(*this, text, "DescriptionLabel", textWidth).get();
    mTextWidth = textWidth;

    const Ref<Button> okay = add<Button>();
    okay->setLabel(Localize("button_mortlin_tutorial_okay"));
    okay->setSize(BUTTON_SIZE.width, BUTTON_SIZE.height);
    okay->addEventListener(Event::TRIGGERED, {this, &CmpTutorialBase::close});
    mOkay = okay.get();
    arrange(false);
    return mOkay;
}

// Needs the width that `build` sets first. At width 280 with a text of 260, the text starts at 10
// and the button at 193, 43, or mirrored at 180, 43.
void CmpTutorialBase::arrange(bool mirrored) {
    const double width = ownWidth();
    const double textWidth = mTextWidth;
    mText->setX(mirrored ? SIDE_GAP : width - textWidth - SIDE_GAP);
    mOkay->setPosition(mirrored ? SIDE_GAP + textWidth - BUTTON_SIZE.width
                                : width - BUTTON_SIZE.width + BUTTON_OVERHANG,
                       COMPONENT_HEIGHT - BUTTON_SIZE.height + BUTTON_OVERHANG);
}

void CmpTutorialBase::close() {
    // Empties the member before calling, so a disposal that starts inside the callback does not
    // call the owner again.
    std::exchange(mOnCloseCB, {})();
}

void CmpTutorialBase::onDispose() {
    close();
    // Marked however the callout was closed, provided player data exists.
    if (Globals::PlayerData)
        Globals::PlayerData->ActiveGameSave->markTutorialAsViewed(mTutorialId);
}

} // namespace runevale
