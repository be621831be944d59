/*
 * Plays one save slot through the game's own screens as a chain of battles, each of which begins
 * and ends at the map. The loops that follow the story, hunt stars or pursue goals differ in how
 * they pick a stage and a star, and all hand their pick to play(). That fights the battle, returns
 * to the map and lets the Shopper spend before the next one. What happened on a stage gathers in
 * mRecords under its id, where both the choice of gem battles and the final table read it. begin()
 * has to come first, as it opens the save and the map.
 */
#include "tools/autoplay/Campaign.h"

#include "Globals.h"
#include "engine/data/Error.h"
#include "framework/DefDataManager.h"
#include "framework/PlayerDataManager.h"
#include "game/GameSettings.h"
#include "game/PremiumItemTypeName.h"
#include "game/defs/DefPremiumItem.h"
#include "game/scenes/SceneMainMenu.h"
#include "game/ui/screens/mainMenu/play/CmpStageDetails.h"
#include "tools/autoplay/Shopper.h"

#include <algorithm>
#include <fmt/format.h>

namespace runevale {
namespace {

using enum StageStarType;

// Extra battles are counted in pairs, so a stage with a fresh record is given up after its 21st
// defeat, when the count reaches 42.
constexpr int MAX_EXTRA_BATTLES = 40;
// The number of rounds in collectStars(), each of which gives every star that is open at its turn
// one battle. Tries made earlier on the main road are not deducted.
constexpr int MAX_TRIES_PER_STAR = 15;
constexpr int MAX_REPLAYS_PER_STAGE = 3;
constexpr double RESULTS_SECONDS = 1.5;

const DefTable<DefStage>& stages() {
    return Globals::GameData->mStageDefs;
}

// An earned star is no longer open, so a replay for it does not count as a try. On an unlocked
// stage the first star needs nothing more, platinum needs the three normal stars, and the other
// two wait for the optional modes.
bool isOpen(const DefStage& stage, StageStarType star) {
    const DataStage& data = stage.stageData();
    if (!data.IsUnlocked || data.starEarned(star))
        return false;
    return star == FINISH_STAGE ||
           (star == PLATINUM ? data.normalStarsEarned() == 3 : data.optionalStarModesAvailable());
}

const QuestTable& quests(const GameSave& save) {
    return save.StoryDifficultyData.begin()->second.QuestData;
}

/// Prints how many of a table's entries are done, and the ids of the others.
template <class Table, class Predicate>
void printTally(std::string_view what, const Table& table, Predicate isDone) {
    // With five entries of which 7 and 9 are not done, the line ends in "3 of 5; not 7 9".
    std::vector<int> open;
    for (const auto& [id, entry] : table)
        if (!isDone(entry))
            open.push_back(id);
    fmt::print("{}: {} of {}{}{}\n", what, table.size() - open.size(), table.size(), open.empty() ? "" : "; not ",
               fmt::join(open, " "));
}

/// Bought for all weapons together, of all that can be bought, and of the weapon in the hero's hand.
struct WeaponLevels {
    int inHand = 0;
    int bought = 0;
    int available = 0;
};

WeaponLevels weaponLevels(const GameSave& save) {
    WeaponLevels levels;
    for (const auto& [id, item] : save.PremiumItemData) {
        const DefPremiumItem& weapon = item.premiumItemDef();
        // The table also holds premium items of other types, whose levels must not enter the sums.
        if (weapon.PremiumItemType != PremiumItemTypeName::CHAR_WEAPON)
            continue;
        levels.bought += item.CurrentLevel;
        levels.available += weapon.MaxLevel;
        // Should several weapons be marked as equipped, the highest level counts; with none it
        // stays 0.
        if (item.IsEquipped)
            levels.inHand = std::max(levels.inHand, item.CurrentLevel);
    }
    return levels;
}

} // namespace

void Campaign::begin(bool expert) {
    mGame.settle();
    if (!expert) {
        mGame.chooseToken("button_start");
        mGame.choose("saveSlot0");
    } else {
        mGame.choose("main_button_icon_save_select");
        mGame.chooseToken("button_play_expert");
    }
    mGame.chooseToken("button_play");
    // Checked before any battle, so that a playthrough can neither start from the wrong screen nor
    // write its results into a save of the other mode.
    if (mGame.screenName() != SceneMainMenu::PLAY_STORY_MAP || mGame.save().ExpertMode != expert)
        throw Error("The title screen did not lead to the map");
}

void Campaign::returnToTitle() {
    mGame.choose("back");
}

// Follows the chain of next stages from the first entry of the table. Reaching the end of the
// chain or the limit of stages both count as success; only a stage that is given up returns false.
bool Campaign::playMainRoad(int maxStages) {
    for (const DefStage* stage = &stages().begin()->second; stage && maxStages-- > 0; stage = stage->nextStageDef()) {
        // The reference outlives the calls below although they may add records, because a std::map
        // does not move its entries on insertion.
        int& extraBattles = mRecords[stage->DefId].extraBattles;
        while (!play(*stage, FINISH_STAGE)) {
            playForGems();
            // Two battles for each defeat: the lost one and the one for gems. A stage first won at
            // the third try therefore shows 4.
            extraBattles += 2;
            if (extraBattles > MAX_EXTRA_BATTLES)
                return false;
        }
    }
    return true;
}

// Prefers stars that have not been tried yet, first wins before time limits before challenges, so
// each is fought at most once for this purpose. When none is left it replays the first stage,
// whether or not that has its star.
void Campaign::playForGems() {
    for (const StageStarType star : {FINISH_STAGE, TIME_LIMIT, CHALLENGE}) {
        for (const auto& [id, stage] : stages()) {
            // The order of the two conditions matters: the lookup creates a missing record, and
            // behind isOpen() it does so only for a stage that is about to be played or already
            // has one.
            if (isOpen(stage, star) && mRecords[id].tries.at(static_cast<std::size_t>(star)) == 0) {
                play(stage, star);
                return;
            }
        }
    }
    play(stages().begin()->second, FINISH_STAGE);
}

bool Campaign::collectStars() {
    for (int round = 0; round < MAX_TRIES_PER_STAR; ++round)
        for (const StageStarType star : {FINISH_STAGE, TIME_LIMIT, CHALLENGE, PLATINUM})
            for (const auto& [id, stage] : stages())
                if (isOpen(stage, star))
                    play(stage, star);
    // Platinum can stand for all four stars, as it is tried only after the other three are earned.
    return std::ranges::all_of(stages(), [](const auto& entry) { return entry.second.stageData().StarPlatinumEarned; });
}

void Campaign::pursueGoals() {
    // Reads the live save through a reference, so that the loop below stops at the first battle
    // that completes the last goal.
    const auto allDone = [&save = mGame.save()] {
        return std::ranges::all_of(quests(save), [](const auto& entry) { return entry.second->IsFinished; }) &&
               std::ranges::all_of(save.AchievementData, [](const auto& entry) { return entry.second.IsFinished; });
    };
    for (int round = 0; round < MAX_REPLAYS_PER_STAGE; ++round)
        for (auto entry = stages().rbegin(); entry != stages().rend() && !allDone(); ++entry)
            play(entry->second, FINISH_STAGE);
}

bool Campaign::play(const DefStage& stage, StageStarType star) {
    const std::string stageButton = fmt::format("stage_{}", stage.DefId);
    scrollTo(stageButton);
    mGame.choose(stageButton);
    mGame.choose(fmt::format("star_tab_{}", static_cast<int>(star)));
    mGame.tapToken("button_play");
    mGame.waitUntilLoaded();
    // Compared before the fight, as a tap that hit a neighbouring stage would otherwise be
    // recorded under the wrong id.
    if (Globals::CurrentGameSettings->stageAtStar(star) != &stage)
        throw Error("The map started another battle than that of " + stageButton);

    // Has to be asked before the fight, because a win closes the star.
    const bool wasOpen = isOpen(stage, star);
    const BattleReport report = mFighter.fight();
    const bool earned = stage.stageData().starEarned(star);
    ++mBattles;
    StageRecord& record = mRecords[stage.DefId];
    // Adds 1 for an open star and 0 for a replay, so the count stops at the try that earned it.
    record.tries.at(static_cast<std::size_t>(star)) += wasOpen;
    if (wasOpen && earned && star == FINISH_STAGE) {
        record.firstWin = report;
        record.gemsEarnedByThen = mGame.stat(GameStatType::GEMS_EARNED);
        // Taken before the visit to the shop below, so that the record shows the weapons this
        // battle was won with and not those bought afterwards.
        const WeaponLevels weapons = weaponLevels(mGame.save());
        record.weaponLevel = weapons.inHand;
        record.weaponLevelsBought = weapons.bought;
    }

    // The results get their time first, then whatever came up over them is closed, and only then
    // is the way to the map free. The shop comes last because it is entered from there.
    mGame.advance(RESULTS_SECONDS);
    mGame.settle();
    mGame.chooseToken("button_map");
    mGame.settle();
    Shopper(mGame).visit();
    return earned;
}

void Campaign::scrollTo(const std::string& stageButton) {
    const DisplayObject* button = mGame.findByName(stageButton);
    if (mGame.reachablePoint(button))
        return;
    // The key points to the side of the screen's middle on which the button lies: on a stage 800
    // wide, a button at 900 asks for RIGHT.
    const int key = Hands::centerOf(button).x < stage().stageWidth() / 2 ? KeyCode::LEFT : KeyCode::RIGHT;
    mGame.keyDown(key);
    // Waits for the button's very centre to be reachable and not just an edge of it. The key stays
    // down until then.
    mGame.waitFor(stageButton, [&] { return mGame.reachablePoint(button) == Hands::centerOf(button); });
    mGame.keyUp(key);
    mGame.settle();
}

void Campaign::printStages() const {
    fmt::print("stage  map  extra | tries: finish  time  rule  plat | first win: words  length  potions  health  gems "
               "so far  weapon  levels\n");
    int extraBattles = 0;
    int roadStages = 0;
    for (const auto& [id, record] : mRecords) {
        const DefStage& stage = stages().at(id);
        const bool onRoad = stage.OptionalStageNumber == 0;
        const auto tries = [&stage, &counts = record.tries](StageStarType star) {
            const int count = counts.at(static_cast<std::size_t>(star));
            // "-" means never tried, "3" earned at the third try, and "3!" three tries without
            // success.
            return count == 0 ? "-" : fmt::format("{}{}", count, stage.stageData().starEarned(star) ? "" : "!");
        };
        const BattleReport& win = record.firstWin;
        fmt::print("{:5} {:>4} {:6} | {:>13} {:>5} {:>5} {:>5} | {:16} {:7.1f} {:8} {:6.0f}% {:12} {:7} {:7}\n", id,
                   onRoad ? std::to_string(stage.StageNumberForDisplayOnMap) : "side", record.extraBattles,
                   tries(FINISH_STAGE), tries(TIME_LIMIT), tries(CHALLENGE), tries(PLATINUM), win.words,
                   static_cast<double>(win.letters) / std::max(1, win.words), win.potions, win.healthPercent,
                   record.gemsEarnedByThen, record.weaponLevel, record.weaponLevelsBought);
        extraBattles += record.extraBattles;
        roadStages += onRoad;
    }
    // Six extra battles over four stages of the main road give 1.50. Side stages do not raise the
    // divisor.
    fmt::print("{} battles, {:.2f} extra for each stage of the main road (! marks a star not earned)\n", mBattles,
               static_cast<double>(extraBattles) / std::max(1, roadStages));
}

void Campaign::printGoals() const {
    const GameSave& save = mGame.save();
    fmt::print("stars: {} and {} platinum; final comic: {}\n", mGame.stat(GameStatType::STARS_EARNED),
               mGame.stat(GameStatType::PLATINUM_STARS_EARNED),
               save.flagIsSet(FlagType::ALL_STARS_EARNED) ? "yes" : "no");
    fmt::print("gems: {} earned, {} left\n", mGame.stat(GameStatType::GEMS_EARNED), save.Gems);
    printTally("quests", quests(save), [](const auto& quest) { return quest->IsFinished; });
    printTally("achievements", save.AchievementData, [](const auto& achievement) { return achievement.IsFinished; });
    // The tally above gives only ids. Once all stars are earned, what is still open is worth a
    // closer look, so its text and progress follow.
    for (const auto& [id, achievement] : save.AchievementData)
        if (!achievement.IsFinished && save.flagIsSet(FlagType::ALL_STARS_EARNED))
            fmt::print("  {}: {}, at {}\n", id, achievement.getDescription(), achievement.getProgressValue());
    printTally("upgrades bought out", save.UpgradeData, [](const auto& upgrade) { return upgrade.soldOut(); });
    const WeaponLevels weapons = weaponLevels(save);
    fmt::print("weapon levels bought: {} of {}; the weapon in hand is at level {}\n", weapons.bought, weapons.available,
               weapons.inHand);
    printTally("books owned", save.BonusBookData, [](const auto& book) { return book.owned(); });
    printTally("books at their last level", save.BonusBookData, [](const auto& book) { return book.soldOut(); });
    printTally("special items owned", save.SpecialData, [](const auto& special) { return special.IsPurchased; });
    printTally("heroes, weapons, tiles and tunes unlocked", save.PremiumItemData,
               [](const auto& item) { return item.IsUnlocked; });
}

} // namespace runevale
