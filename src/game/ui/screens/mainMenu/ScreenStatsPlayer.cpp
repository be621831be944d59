/*
 * Turns the active save's statistics into titled groups and shows each as one list row.
 * buildGroups makes the groups from the stat categories and the three word records, and fillList
 * copies them into row items. The rows need wider line spacing, so the theme's font is changed
 * while the screen lives and put back in onDispose.
 */
#include "game/ui/screens/mainMenu/ScreenStatsPlayer.h"

#include "Globals.h"
#include "Localize.h"
#include "engine/controls/List.h"
#include "engine/display/BitmapFont.h"
#include "framework/DefDataManager.h"
#include "framework/PlayerDataManager.h"
#include "framework/ui/UiTheme.h"
#include "game/ui/StatsGroup.h"
#include "game/ui/listItemRenderers/ItemRendererStatsGroup.h"

#include <fmt/format.h>

namespace runevale {

namespace {

constexpr int EXTRA_LINE_HEIGHT = 3;

StatsGroup categoryGroup(const DefStatCategory& category, const DataStats& stats) {
    StatsGroup group(category.title());
    // The label's token is built from the stat's number, so the stat with value 7 reads
    // player_stats_7. Renumbering the enum would mix up the labels.
    for (const GameStatType stat : category.gameStatIds())
        group.addEntry(Localize(fmt::format("player_stats_{}", static_cast<int>(stat))),
                       FormatValueForDisplay(stat, stats.readValue(stat)));
    return group;
}

std::string describeLength(const DataWord& word) {
    return Localize("stats_longest_word", {{"[letters]", word.NumLetters}});
}

std::string describeDamage(const DataWord& word) {
    return Localize("stats_best_word_damage", {{"[damage]", word.Damage}});
}

std::vector<StatsGroup> buildGroups(const GameSave& save) {
    std::vector<StatsGroup> groups;
    for (const auto& [id, category] : Globals::GameData->getStatCategoryDefs())
        groups.push_back(categoryGroup(category, save.StatsData));

    const auto addWords = [&](const char* titleToken, const std::vector<DataWord>& words, auto describe) {
        // Leaves out the whole group, title included, as long as no word has been recorded.
        if (words.empty())
            return;
        // The reference holds because no group is added while it is in use; growing the vector
        // could move its elements.
        StatsGroup& group = groups.emplace_back(Localize(titleToken));
        for (const DataWord& word : words)
            group.addEntry(word.Word, describe(word));
    };
    addWords("stats_category_title_longest_words", save.LongestWordData.Words, describeLength);
    addWords("stats_category_title_best_words", save.BestWordData.Words, describeDamage);
    addWords("stats_category_title_best_words_with_bonuses", save.BestWordDataWithBonuses.Words, describeDamage);
    return groups;
}

} // namespace

void ScreenStatsPlayer::fillList(List& list) {
    mFont = Globals::Theme->DescriptionFont;
    // Kept before the change, since the font is shared through the theme and onDispose needs the
    // old value.
    mOriginalLineHeight = mFont->lineHeight();
    mFont->setLineHeight(mOriginalLineHeight + EXTRA_LINE_HEIGHT);

    std::vector<ItemRendererStatsGroup::Item> rows;
    for (const StatsGroup& group : buildGroups(*Globals::PlayerData->ActiveGameSave))
        rows.push_back({group.title(), group.statNames(), group.statValues()});
    list.setItems<ItemRendererStatsGroup>(rows);
}

void ScreenStatsPlayer::onDispose() {
    // The font is null if fillList hasn't run, and then there is nothing to restore.
    if (mFont)
        mFont->setLineHeight(mOriginalLineHeight);
}

} // namespace runevale
