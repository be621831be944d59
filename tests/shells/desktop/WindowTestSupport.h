#pragma once

#include "tests/shells/desktop/VirtualScreen.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <string>
#include <thread>

namespace runevale {

/// How often a wait looks again.
inline constexpr std::chrono::milliseconds WAIT_INTERVAL{20};

/// Whether `holds` comes true within that long.
template <class Condition>
bool eventually(Condition&& holds, std::chrono::milliseconds within) {
    for (const auto until = std::chrono::steady_clock::now() + within; !holds();) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(WAIT_INTERVAL);
    }
    return true;
}

/// The whole file, or nothing where there is none.
std::string readText(const std::filesystem::path& path);
std::size_t occurrences(const std::string& text, const std::string& part);

/// As a player's session would start the game on `display`, storing in `data`.
std::map<std::string, std::string> playerEnvironment(const std::string& display, const std::filesystem::path& data);

/// How a program ended, or that it did not: by its status, or by the signal that killed it.
std::string describeEnd(const std::optional<int>& status, const std::optional<int>& killedBy);

void PrintTo(VirtualScreen::Manager manager, std::ostream* out);
/// The name of a test for each manager.
std::string nameOf(const testing::TestParamInfo<VirtualScreen::Manager>& info);

} // namespace runevale
