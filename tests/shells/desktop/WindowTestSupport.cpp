#include "tests/shells/desktop/WindowTestSupport.h"

#include <cstring>
#include <fmt/format.h>
#include <fstream>
#include <sstream>

namespace runevale {

std::string readText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

std::map<std::string, std::string> playerEnvironment(const std::string& display, const std::filesystem::path& data) {
    return {{"DISPLAY", display},
            {"XDG_DATA_HOME", data.string()},
            // The driver is the game's to choose, as it is for a player.
            {"SDL_VIDEODRIVER", ""},
            {"SDL_AUDIODRIVER", "dummy"},
            {"WAYLAND_DISPLAY", ""},
            {"XDG_RUNTIME_DIR", ""},
            // These X servers come without a session bus, and looking for one would start one from within the game.
            {"DBUS_SESSION_BUS_ADDRESS", "disabled:"},
            // The graphics driver's modules keep a little memory to the end, which is not the game's to free; any
            // other fault of the sanitizers still ends it in failure.
            {"ASAN_OPTIONS", "detect_leaks=0"}};
}

std::string describeEnd(const std::optional<int>& status, const std::optional<int>& killedBy) {
    if (killedBy)
        return fmt::format("it died of signal {} ({})", *killedBy, strsignal(*killedBy));
    return status ? fmt::format("it ended with status {}", *status) : "it went on running";
}

void PrintTo(VirtualScreen::Manager manager, std::ostream* out) {
    switch (manager) {
    case VirtualScreen::Manager::Openbox: *out << "under openbox"; break;
    case VirtualScreen::Manager::Metacity: *out << "under metacity"; break;
    case VirtualScreen::Manager::Fluxbox: *out << "under fluxbox"; break;
    case VirtualScreen::Manager::None: *out << "without a window manager"; break;
    case VirtualScreen::Manager::WithoutFullscreen: *out << "under a manager without full screen"; break;
    case VirtualScreen::Manager::WithoutAnswers: *out << "under a manager that never answers"; break;
    }
}

std::string nameOf(const testing::TestParamInfo<VirtualScreen::Manager>& info) {
    switch (info.param) {
    case VirtualScreen::Manager::Openbox: return "UnderOpenbox";
    case VirtualScreen::Manager::Metacity: return "UnderMetacity";
    case VirtualScreen::Manager::Fluxbox: return "UnderFluxbox";
    case VirtualScreen::Manager::None: return "WithoutAManager";
    case VirtualScreen::Manager::WithoutFullscreen: return "WithoutFullScreen";
    case VirtualScreen::Manager::WithoutAnswers: return "WithoutAnswers";
    }
    return "";
}

} // namespace runevale
