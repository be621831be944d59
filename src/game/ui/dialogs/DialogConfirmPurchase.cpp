/*
 * Shows a price beside a gem, a message below it and two buttons. Either answer goes to the opener
 * with the price, and no gems are taken here.
 */
#include "game/ui/dialogs/DialogConfirmPurchase.h"

#include "Globals.h"
#include "LayoutConstants.h"
#include "engine/controls/Button.h"
#include "engine/controls/Label.h"
#include "engine/data/Numbers.h"
#include "engine/display/Image.h"
#include "framework/PlayerDataManager.h"
#include "game/data/GameSave.h"
#include "game/ui/WindowParts.h"

namespace runevale {

namespace {

constexpr int HEIGHT = 150;
constexpr int COST_GAP = 6;
constexpr int MESSAGE_GAP = 5;

} // namespace

DialogConfirmPurchase::DialogConfirmPurchase(CloseCallback closeCB, std::string message, int cost)
    : mCloseCB(std::move(closeCB)), mMessage(std::move(message)), mCost(cost) {}

void DialogConfirmPurchase::initialize() {
    addFrame(LayoutConstants::QUEST_WIDTH, HEIGHT);
    const Ref<Image> gem = addThemePicture(*this, "icon_gem_big");
    gem->setPosition(SIDE_GAP, SIDE_GAP);
    // Read after the gem is placed, since cost and message are positioned from this area.
    const Rect gemArea = gem->bounds();

    const Ref<Label> cost = addLabel(*this, std::to_string(mCost));
    cost->setPosition(toInt(gemArea.right() + COST_GAP), toInt(gemArea.center().y - cost->height() / 2));

    const Ref<Label> message = addLabel(*this, mMessage);
    message->setPosition(SIDE_GAP, toInt(gemArea.bottom() + MESSAGE_GAP));
    // The message may use the height from its own top to the buttons.
    fitLabel(*message, textWidth(), buttonTop() - message->y());

    addRefuseButton("button_notnow", {this, [this] { answer(false); }});
    mYesButton = addAcceptButton({this, [this] { answer(true); }});
    mYesButton->SoundName = "purchase";
}

// Checked in draw, so a redraw picks up a changed gem count. The exact price is enough: 50 gems
// allow a cost of 50, 49 do not.
void DialogConfirmPurchase::draw() {
    mYesButton->setEnabled(Globals::PlayerData->ActiveGameSave->Gems >= mCost);
}

void DialogConfirmPurchase::answer(bool confirmed) {
    mCloseCB(confirmed, mCost);
    close();
}

} // namespace runevale
