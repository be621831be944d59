#pragma once

#include "engine/controls/Screen.h"

#include <map>
#include <string>

namespace engine {

/// Shows one of its named screens at a time. Each visit builds a new screen object, and leaving disposes it.
///
///     navigator->addScreen<Options>("options", {{"complete", "mainMenu"}}, [](Options& screen) {
///         screen.ShowHeader = false;
///     });
class ScreenNavigator : public Sprite {
public:
    /// From the events that a screen sends to the screens shown in answer.
    using Routes = std::map<std::string, std::string>;

    /// `configure` gets each new screen before it is initialised.
    template <class ScreenClass, class Configure>
    void addScreen(const std::string& name, Routes routes, Configure configure) {
        const auto build = [configure] {
            Ref<ScreenClass> screen = make<ScreenClass>();
            configure(*screen);
            return Ref<Screen>(screen);
        };
        mEntries[name] = {{this, build}, std::move(routes)};
    }
    template <class ScreenClass>
    void addScreen(const std::string& name, Routes routes = {}) {
        addScreen<ScreenClass>(name, std::move(routes), [](ScreenClass&) {});
    }

    /// On the stage, the new screen is initialised inside this call. The screen already shown stays as it is, and a
    /// name that was not added raises an error.
    void showScreen(const std::string& name);
    void clearScreen();
    Screen* activeScreen() const { return mActiveScreen; }
    const std::string& activeScreenName() const { return mActiveName; }

private:
    struct Entry {
        Callback<Ref<Screen>()> build;
        Routes routes;
    };

    std::map<std::string, Entry> mEntries;
    Ref<Screen> mActiveScreen;
    std::string mActiveName;
};

} // namespace engine
