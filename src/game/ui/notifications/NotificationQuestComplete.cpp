/*
 * Builds the banner from a layered picture and the quest's short description in green, then plays
 * the sound.
 */
#include "game/ui/notifications/NotificationQuestComplete.h"

#include "Globals.h"
#include "PlaySound.h"
#include "engine/controls/Label.h"
#include "engine/display/Image.h"
#include "framework/ui/UiTheme.h"
#include "game/data/DataQuest.h"
#include "game/defs/DefQuest.h"
#include "game/ui/WindowParts.h"

namespace runevale {

namespace {

constexpr int ICON_MARGIN = 23;

} // namespace

void NotificationQuestComplete::initialize() {
    // Both pictures share one sprite, because build() places a single object. The background goes
    // in first, so that the quest's icon lies above it.
    const Ref<Sprite> icon = make<Sprite>();
    const Ref<Image> background = addThemePicture(*icon, "quest_bg");
    centerOn(*addDecoration(*icon, mQuestData->questDef().getIconTexture()), *background);
    build(icon, ICON_MARGIN, mQuestData->getDescriptionShort())->setTextFormat(Globals::Theme->GreenBitmapFontFormat);
    playSound("notifier_quest_complete");
}

} // namespace runevale
