#pragma once

namespace runevale {

/// The events without data that go to the engine's global dispatcher.
struct GameEventType {
    static constexpr const char* GAME_FULLSCREEN = "GameFullscreen";
    static constexpr const char* GAME_WINDOWED = "GameWindowed";
    static constexpr const char* GAME_PAUSE_POPUP_DISMISSED = "GamePausePopupDismissed";
};

} // namespace runevale
