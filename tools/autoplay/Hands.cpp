/*
 * Taps a control and then waits until the screen is calm again. settle() lets a quiet stretch of
 * game time pass and closes one hint or popup at a time, until a look finds nothing more to close.
 */
#include "tools/autoplay/Hands.h"

#include "Localize.h"
#include "engine/controls/Button.h"
#include "engine/data/Error.h"
#include "engine/data/Text.h"
#include "game/ui/popups/PopupShop.h"
#include "game/ui/tutorials/CmpTutorialBase.h"

namespace runevale {
namespace {

constexpr double QUIET_SECONDS = 0.6;
constexpr int MAX_TAPS = 100;

} // namespace

void Hands::settle() {
    for (int taps = 0; taps < MAX_TAPS; ++taps) {
        waitUntilLoaded();
        advance(QUIET_SECONDS);
        if (!closeWhatShows())
            return;
    }
    // The texts still on show tell which popup or hint would not go away.
    throw Error("The screen never came to rest: " + join(showingTexts(), " | "));
}

bool Hands::closeWhatShows() {
    if (auto* hint = find<CmpTutorialBase>()) {
        // A hint without an okay button within reach is not tapped here, and the search goes on
        // with the popups.
        if (const Button* okay = find<Button>({}, hint); reachablePoint(okay)) {
            tap(okay);
            return true;
        }
    }
    // The shop stays open, or settling after the tap that opened it would close it at once.
    if (!popup() || popup<PopupShop>())
        return false;
    const auto* button = find<Button>(
        [this](Button& candidate) {
            return (candidate.name() == "close" || candidate.label() == Localize("button_okay")) &&
                   reachablePoint(&candidate);
        },
        popup());
    if (button)
        tap(button);
    else
        tap(idleSpot());
    return true;
}

void Hands::choose(std::string_view name) {
    tap(findByName(name));
    settle();
}

void Hands::chooseToken(std::string_view token) {
    tapToken(token);
    settle();
}

} // namespace runevale
