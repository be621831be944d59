#pragma once

#include "Common.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace runevale {

class GameSave;
class GameSettings;

/// Records by id: sparse, and walked in ascending id. A record never moves once the game data has loaded.
template <class Def>
using DefTable = std::map<int, Def>;

/// A selection of records, in ascending id. No entry is null.
template <class Def>
using DefList = std::vector<const Def*>;

/// The base of every read-only record of the game data.
///
/// A record's public fields mirror the columns of its sheet, and its `fields()` table names them. Whatever it computes
/// is worked out on request from the active slot and the battle's settings, so one record serves every mode and star.
/// References into the slot (`stageData()`, `upgradeData()`...) must not be kept: a reset or an import replaces it.
class DefBase {
public:
    /// What a text column holds when it has nothing to say.
    static constexpr const char* NO_TEXT = "0";

protected:
    static GameSave& activeSave();
    static bool expertMode();
    static bool realTime();

    /// The text of the token `prefix` + `id`.
    static std::string text(std::string_view prefix, int id);
    /// The text of `prefix` + "realtime_" or "turnbased_" + `id`, as the battle is.
    static std::string textForPace(std::string_view prefix, int id);

    static Texture* themeTexture(std::string_view name);
    static Texture* themeTexture(std::string_view prefix, int id);
    static std::vector<Ref<Texture>> themeTextures(std::string_view prefix);
    static std::vector<Ref<Texture>> obstacleTextures(std::string_view prefix);

    /// Reads one of a run of numbered columns, and throws an Error for a number that the sheet has no column for.
    template <class T>
    static T numberedColumn(std::string_view family, int number, int first, std::initializer_list<T> columns) {
        return columns.begin()[columnIndex(family, number, first, columns.size())];
    }

private:
    static std::size_t columnIndex(std::string_view family, int number, int first, std::size_t count);
};

} // namespace runevale
