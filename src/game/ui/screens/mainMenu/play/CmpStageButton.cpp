/*
 * Shows a stage on the map in the look of its type and passes presses on unlocked stages to the
 * owner. Whether the stage is unlocked is read from its data: in the constructor it decides on the
 * skin, number and stars, and at each press it decides whether the callback runs. The button keeps
 * a reference to the definition, which must outlive it.
 */
#include "game/ui/screens/mainMenu/play/CmpStageButton.h"

#include "Globals.h"
#include "engine/data/Numbers.h"
#include "engine/display/Image.h"
#include "engine/display/Texture.h"
#include "framework/ui/UiTheme.h"
#include "game/data/DataStage.h"
#include "game/defs/DefStage.h"
#include "game/ui/Pictures.h"

#include <fmt/format.h>

namespace runevale {
namespace {

// The two y values place the number on the raised and on the pressed picture.
struct Look {
    const char* style;
    const char* picture;
    int numberUpY;
    int numberDownY;
};

/// By `StageType`.
constexpr Look LOOKS[] = {
    {"ButtonStageNormal", "button_stageunlocked_enabled", 5, 11},
    {"ButtonStageMiniboss", "button_stageminiboss_enabled", 5, 7},
    {"ButtonStageBoss", "button_stageboss_enabled", 20, 22},
    {"ButtonStageChallenge", "button_stagechallenge_enabled", 5, 7},
};

// A locked stage takes the first entry whatever its type, so a locked boss has the size of a
// normal stage. For the others the type is the index, so the table must follow the order of the
// enumerators.
const Look& lookOf(const DefStage& stage) {
    return LOOKS[stage.stageData().IsUnlocked ? static_cast<int>(stage.stageType()) : 0];
}

/// Two stars have two strips, by which of the two optional ones is lit, and that shifts the higher numbers by one.
int starStripNumber(const DataStage& progress) {
    // One star gives strip 1. Two give strip 2 with the time limit star and strip 3 without it;
    // three give strip 4. No stars would give 1 as well, so addStars() has to leave before it
    // asks.
    const int stars = progress.starsEarned();
    return stars == 1 || (stars == 2 && progress.StarTimeLimitEarned) ? stars : stars + 1;
}

} // namespace

CmpStageButton::CmpStageButton(const DefStage& stageDef, ClickCallback onStageClickedCB)
    : Button(stageDef.stageData().IsUnlocked ? lookOf(stageDef).style : "ButtonStageLocked"), mStageDef(stageDef),
      mOnStageClickedCB(std::move(onStageClickedCB)) {
    setName(fmt::format("stage_{}", stageDef.DefId));
    // The size comes from the picture, so code that calls pictureFor() can work it out without a
    // button.
    setSize(pictureFor(stageDef)->width(), pictureFor(stageDef)->height());
    addEventListener(Event::TRIGGERED, {this, &CmpStageButton::clickedCB});
    // A locked stage ends here with neither number nor stars, and mNumber stays null.
    if (!stageDef.stageData().IsUnlocked)
        return;

    // Optional stages show a question mark in place of their number.
    const std::string number =
        stageDef.OptionalStageNumber > 0 ? "?" : std::to_string(stageDef.StageNumberForDisplayOnMap);
    mNumber = Globals::Theme->createBitmapFontSpriteDescriptionSmall(number, ownWidth());
    mNumber->setPosition(1, lookOf(stageDef).numberUpY);
    addChild(mNumber);
    addStars();
}

Texture* CmpStageButton::pictureFor(const DefStage& stageDef) {
    return themePicture(lookOf(stageDef).picture);
}

void CmpStageButton::addStars() {
    const DataStage& progress = mStageDef.stageData();
    if (progress.starsEarned() == 0)
        return;
    const Ref<Image> strip =
        addDecoration(*this, themePicture(fmt::format("stage_stars_{}", starStripNumber(progress))));
    // The strip sits on the lower edge, centred.
    strip->setPosition(centeredIn(ownWidth(), strip->width()), toInt(ownHeight() - strip->height()));
}

// The number is a separate child and doesn't move with the skin, so it is shifted by hand: on a
// normal stage from 5 to 11 when pressed. The check covers locked stages, which have no number.
void CmpStageButton::onStateChanged() {
    if (mNumber)
        mNumber->setY(state() == ButtonState::Down ? lookOf(mStageDef).numberDownY : lookOf(mStageDef).numberUpY);
}

// On a locked stage the event isn't stopped and goes on to other listeners. On an unlocked one it
// ends here, once the owner has been told.
void CmpStageButton::clickedCB(Event& event) {
    if (!mStageDef.stageData().IsUnlocked)
        return;
    mOnStageClickedCB(mStageDef, *this);
    event.stopImmediatePropagation();
}

} // namespace runevale
