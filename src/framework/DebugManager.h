#pragma once

#include <array>
#include <string>
#include <string_view>

namespace runevale {

/// Keeps the last lines of the log for error reports, and tells the player when an error has ended play.
class DebugManager {
public:
    static constexpr std::size_t MAX_MESSAGES = 50;

    static DebugManager& getInstance();
    DebugManager(const DebugManager&) = delete;
    DebugManager& operator=(const DebugManager&) = delete;

    void addDebugText(std::string_view line);
    void clear() { mNumMessagesAdded = 0; }
    /// The kept lines, newest first, each followed by a line break.
    std::string debugLogMessages() const;
    /// Shows the error popup, with the error's own text below the apology. Before the game can draw a popup it shows a
    /// native message box instead and ends the program.
    void show(const std::string& errorText);

private:
    DebugManager();

    /// A ring whose strings keep their room, so that an ordinary line allocates nothing.
    std::array<std::string, MAX_MESSAGES> mMessageBuffer;
    std::size_t mNumMessagesAdded = 0;
};

} // namespace runevale
