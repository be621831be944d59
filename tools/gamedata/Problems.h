#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace runevale::gamedata {

/// What is wrong with the game data. The checks add to it and go on, so that one run lists everything.
class Problems {
public:
    /// Adds problems about one sheet, or about one row of it.
    class Place {
    public:
        void report(std::string_view reason) const { mLines.push_back(mLabel + ": " + std::string(reason)); }

        /// Reports `reason` unless `holds`, which it returns.
        bool require(bool holds, std::string_view reason) const {
            if (!holds)
                report(reason);
            return holds;
        }

    private:
        friend class Problems;

        Place(std::vector<std::string>& lines, std::string label) : mLines(lines), mLabel(std::move(label)) {}

        std::vector<std::string>& mLines;
        std::string mLabel;
    };

    Place sheet(std::string_view name) { return {mLines, std::string(name)}; }
    Place row(std::string_view sheet, int id) { return {mLines, std::string(sheet) + ", id " + std::to_string(id)}; }

    const std::vector<std::string>& lines() const { return mLines; }

private:
    std::vector<std::string> mLines;
};

using Place = Problems::Place;

} // namespace runevale::gamedata
