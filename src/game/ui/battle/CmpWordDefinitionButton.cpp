/*
 * Shows the definition of the board's current word in a modal callout below the button, and tells
 * the game scene when it opens and closes. closeDefinition() lets the close event reach the scene,
 * while discardDefinition() cuts the listener first and so closes silently. The button starts
 * hidden, and other code has to show it.
 */
#include "game/ui/battle/CmpWordDefinitionButton.h"

#include "Globals.h"
#include "PlaySound.h"
#include "engine/controls/Callout.h"
#include "engine/controls/Label.h"
#include "game/CurrentBattle.h"
#include "game/scenes/game/SceneGame.h"
#include "game/tiles/TileBoard.h"
#include "game/ui/Pictures.h"

namespace runevale {

namespace {

constexpr int DEFINITION_WIDTH = 200;

} // namespace

CmpWordDefinitionButton::CmpWordDefinitionButton() : PictureButton(battlePicture("word_definition")) {
    setName("wordDefinition");
    setVisible(false);
    addEventListener(Event::TRIGGERED, {this, &CmpWordDefinitionButton::triggeredCB});
}

void CmpWordDefinitionButton::triggeredCB() {
    playSound("dynamic_help_icon_click");
    openDefinition();
}

void CmpWordDefinitionButton::openDefinition() {
    // A callout still open goes silently, so the scene gets no close report just before the new
    // one opens.
    discardDefinition();
    const std::string& word = CurrentBattle::board().WordDetailsInstance().currentWord();
    const Ref<Label> label = make<Label>(Globals::getWordDefinition(word), "DescriptionLabel");
    label->wrapTo(DEFINITION_WIDTH);
    mCurCallout = Callout::show(label, this, {.side = CalloutSide::Down, .modal = true});
    mCurCallout->addEventListener(Event::CLOSE, {this, &CmpWordDefinitionButton::calloutClosedCB});
    Globals::GameSceneInstance->showWordDefinitionCallout();
}

void CmpWordDefinitionButton::closeDefinition() {
    if (mCurCallout)
        mCurCallout->close();
}

void CmpWordDefinitionButton::discardDefinition() {
    // Must precede the closing, or calloutClosedCB() would still report to the scene.
    if (mCurCallout)
        mCurCallout->removeEventListenersOf(*this);
    closeDefinition();
}

void CmpWordDefinitionButton::calloutClosedCB() {
    // The scene may already be gone when the event arrives.
    if (Globals::GameSceneInstance)
        Globals::GameSceneInstance->closeWordDefinitionPopup();
}

} // namespace runevale
