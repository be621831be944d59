/*
 * Shows a message whose trailing dots change on a timer, with no button to close it.
 */
#include "game/ui/dialogs/DialogWaitingForSomething.h"

#include "LayoutConstants.h"
#include "engine/controls/Label.h"
#include "engine/display/Juggler.h"
#include "game/ui/WindowParts.h"

namespace runevale {

namespace {

constexpr int HEIGHT = 70;
constexpr int MAX_DOTS = 3;
constexpr double DOT_SECONDS = 0.3;

} // namespace

void DialogWaitingForSomething::initialize() {
    addFrame(LayoutConstants::QUEST_WIDTH, HEIGHT);
    mLabel = addLabel(*this, {}, "DescriptionLabel", textWidth());
    showDots(0);
}

void DialogWaitingForSomething::showDots(int count) {
    mLabel->setText(mMessage + std::string(count, '.'));
    centerDown(*mLabel, *this, SIDE_GAP);
    // Each call schedules the next, so the dots run 0, 1, 2, 3 and back to 0, one step every 0.3
    // seconds.
    juggler().delayCall({this, [this, count] { showDots((count + 1) % (MAX_DOTS + 1)); }}, DOT_SECONDS);
}

} // namespace runevale
