#include "game/ui/screens/CmpNavigationButton.h"

#include "Globals.h"
#include "Localize.h"
#include "engine/data/Numbers.h"
#include "engine/display/Juggler.h"
#include "engine/display/MultiAnimationClip.h"
#include "engine/display/TextureAtlas.h"
#include "framework/ui/UiTheme.h"
#include "game/ui/Pictures.h"
#include "game/ui/widgets/CmpMainButtonWithLabel.h"
#include "game/ui/widgets/CmpPlatedLabel.h"

#include <algorithm>

namespace runevale {
namespace {

constexpr const char* IDLE = "idle";
/// The part of the mark that reaches beyond the button's corner.
constexpr double MARK_OVERHANG = 0.25;
constexpr double NEW_LABEL_Y = -2;
/// The least room between the NEW label's line and the top of the screen. Any more, and its letters would touch those
/// of the button under them.
constexpr double NEW_LABEL_SCREEN_GAP = 1;

} // namespace

CmpNavigationButton::CmpNavigationButton(std::string_view text, CmpMenuButton::ClickCallback onClickCB, bool isNew,
                                         bool canAfford, double labelScale) {
    const auto button = add<CmpMainButtonWithLabel>(text, std::move(onClickCB), BUTTON_WIDTH, BUTTON_HEIGHT);
    button->setLabelScale(labelScale);
    button->SoundName = "menu_open";

    mCanAffordMark = add<MultiAnimationClip>(themePicture("icon_can_afford_idle_0001"));
    mCanAffordMark->addAnimation(IDLE, Globals::Theme->Atlas->getTextures("icon_can_afford_idle_"));
    mCanAffordMark->setTouchable(false);
    mCanAffordMark->setPosition(toInt(BUTTON_WIDTH - (1 - MARK_OVERHANG) * mCanAffordMark->width()),
                                toInt(-MARK_OVERHANG * mCanAffordMark->height()));
    juggler().add(mCanAffordMark);

    mNewLabel = add<CmpPlatedLabel>(Localize("new_flag"), "DescriptionSmallLabel", CmpPlatedLabel::BADGE_MARGINS);
    mNewLabel->setTextFormat(Globals::Theme->GreenBitmapSmallDescriptionFontFormat);

    setSize(BUTTON_WIDTH, BUTTON_HEIGHT);
    showNewLabel(isNew);
    showCanAffordImage(canAfford);
}

void CmpNavigationButton::draw() {
    // A header row leaves its buttons a point or two below the screen's edge.
    const double top = localToGlobal({0, 0}).y;
    mNewLabel->setY(std::max(NEW_LABEL_Y, NEW_LABEL_SCREEN_GAP - top));
}

void CmpNavigationButton::showNewLabel(bool show) {
    mNewLabel->setVisible(show);
}

void CmpNavigationButton::showCanAffordImage(bool show) {
    mCanAffordMark->setVisible(show);
    setPaused(false);
}

void CmpNavigationButton::setPaused(bool paused) {
    if (paused || !mCanAffordMark->visible())
        mCanAffordMark->stop();
    else
        mCanAffordMark->play(IDLE);
}

} // namespace runevale
