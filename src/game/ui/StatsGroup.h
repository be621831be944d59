#pragma once

#include <string>
#include <string_view>

namespace runevale {

/// A titled table of names and values, shown as two texts side by side whose lines match.
class StatsGroup {
public:
    explicit StatsGroup(std::string title = {}) : mTitle(std::move(title)) {}

    void addEntry(std::string_view name, std::string_view value);
    void addEntry(std::string_view name, int value) { addEntry(name, std::to_string(value)); }

    const std::string& title() const { return mTitle; }
    int numEntries() const { return mNumEntries; }
    // One line for each entry.
    const std::string& statNames() const { return mNames; }
    const std::string& statValues() const { return mValues; }

private:
    std::string mTitle;
    std::string mNames;
    std::string mValues;
    int mNumEntries = 0;
};

} // namespace runevale
