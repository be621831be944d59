/*
 * Looks up a screen's entry, disposes the old screen, then builds the new one and wires its routes
 * back to `showScreen`.
 */
#include "engine/controls/ScreenNavigator.h"

#include "engine/data/Error.h"

#include <fmt/format.h>

namespace engine {

void ScreenNavigator::showScreen(const std::string& name) {
    const auto found = mEntries.find(name);
    if (found == mEntries.end()) {
        throw Error(fmt::format("The navigator has no screen \"{}\"", name));
    }
    if (mActiveScreen && mActiveName == name) {
        return;
    }
    // `name` may belong to a route listener of the screen disposed next, so the map's own key is
    // used afterwards.
    const auto& [shownName, entry] = *found;
    clearScreen();
    const Ref<Screen> screen = entry.build();
    for (const auto& [event, destination] : entry.routes) {
        screen->addEventListener(event, {this, [this, next = destination] { showScreen(next); }});
    }
    mActiveScreen = screen;
    mActiveName = shownName;
    // Added last, so routes already work if the screen sends an event while it is initialised.
    addChild(screen);
}

void ScreenNavigator::clearScreen() {
    mActiveName.clear();
    mActiveScreen.disposeAndReset();
}

} // namespace engine
